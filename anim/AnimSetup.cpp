#include "anim/AnimSetup.h"

#include "anim/UIAnimation.h"
#include "engine/tween/ScriptEase.h"

void AnimSetup::Register() {
    using engine::ScriptEase;
    ScriptEase::Register(ScriptEase::Click1,
                         [](float s, float e, float v) { return UIAnimation::EaseClick1(s, e, v); });
    ScriptEase::Register(ScriptEase::Click2,
                         [](float s, float e, float v) { return UIAnimation::EaseClick2(s, e, v); });
    ScriptEase::Register(ScriptEase::Click3,
                         [](float s, float e, float v) { return UIAnimation::EaseClick3(s, e, v); });
}
