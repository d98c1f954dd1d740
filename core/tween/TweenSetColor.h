#pragma once

#include <string>

#include "core/tween/TweenStyle.h"
#include "engine/base/Color.h"
#include "engine/tween/ScriptEase.h"
#include "engine/tween/ScriptLoopType.h"

// Settings of the colour track of Tool_Tween.
struct TweenSetColor {
    int PingPongCount = 0;
    float Time = 0.5f;
    TweenStyle Mode = TweenStyle::FormTo;
    int EaseType = engine::ScriptEase::InOutSine;
    engine::ScriptLoopType Looptype = engine::ScriptLoopType::None;
    engine::Color Form{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color To{0.5f, 0.5f, 0.5f, 0.5f};
    // The colour property written on a material in Mesh mode.
    std::string MaterialType = "_TintColor";
    bool CompleteColse = false;
    bool CompleteEvent = false;
};
