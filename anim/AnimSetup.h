#pragma once

// Start-up registration of the animation toolkit: the click curves become the tween script's ease
// types 33, 34 and 35.
struct AnimSetup {
    static void Register();
};
