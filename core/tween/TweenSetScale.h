#pragma once

#include "core/tween/TweenStyle.h"
#include "engine/base/Vector3.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/ScriptLoopType.h"

// Settings of the scale track of Tool_Tween.
struct TweenSetScale {
    // Legs of a ping-pong; 2 or more turns To, Form and FormTo into one.
    int PingPongCount = 0;
    // To, Form and the shake amount are factors of the scale captured at creation.
    bool UseRatio = true;
    float Time = 0.5f;
    TweenStyle Mode = TweenStyle::FormTo;
    int EaseType = engine::ScriptEase::InOutSine;
    engine::ScriptLoopType Looptype = engine::ScriptLoopType::None;
    engine::Vector3 Value;
    engine::Vector3 Form;
    engine::Vector3 To;
    bool CompleteColse = false;
    bool CompleteEvent = false;
};
