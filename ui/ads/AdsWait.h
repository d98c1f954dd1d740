#pragma once

#include "engine/base/Time.h"

// The wait step of the show routines: the frame time of the frame they start in (one 60th of a
// second when that frame has no time, so the wait always advances).
struct AdsWait {
    static double StepSeconds() {
        const double frame = engine::Time::DeltaTime();
        return frame > 0.0 ? frame : 1.0 / 60.0;
    }
};
