#pragma once

// Start-up registration of the animation toolkit: the click curves fill the button-curve slots, the
// tween script's ease types 33, 34 and 35 (ClickCurves).
struct AnimSetup {
    static void Register();
};
