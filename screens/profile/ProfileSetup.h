#pragma once

// Registers the profile screen, its cells and the avatar picker, the profile's typed opener, and the
// picker as the account page's.
class ProfileSetup {
public:
    static void Register();
};
