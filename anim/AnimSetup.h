#pragma once

// Registers the click curves as the tween script's ease types 33, 34 and 35.
struct AnimSetup {
    static void Register();
};
