#pragma once

#include "core/tween/TweenStyle.h"
#include "engine/base/Vector3.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/ScriptLoopType.h"

// Settings of the position or the rotation track of Tool_Tween (rotations in Euler degrees).
struct TweenSetDef {
    bool islocal = true;  // relative to the parent, else in world space
    float Time = 0.5f;    // seconds of one tween
    TweenStyle Mode = TweenStyle::FormTo;
    int EaseType = engine::ScriptEase::InOutSine;
    engine::ScriptLoopType Looptype = engine::ScriptLoopType::None;
    engine::Vector3 Value;       // offset or shake amount (Addition, By, Shake, SlowShake)
    engine::Vector3 Form;        // start value (Form, FormTo)
    engine::Vector3 To;          // target (To, FormTo)
    bool CompleteColse = false;  // deactivate the object when the track completes
    bool CompleteEvent = false;  // raise Tool_Tween::CompleteEvent when the track completes
};
