#pragma once

// Registers the character screens as the feature bar's popups (HudServices).
class HudCharacterSetup {
public:
    static void Register();
};
