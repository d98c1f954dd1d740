#pragma once

// Puts the server layer's failure strategies behind the screens' failure handling.
struct ScreenWidgetsSetup {
    static void Register();
};
