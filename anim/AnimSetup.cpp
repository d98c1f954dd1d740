/*
 * Puts the three scalar click curves into their ClickCurves slots; the float parameters of the
 * lambdas select the scalar overload of each curve, not the Vector3 one.
 */
#include "anim/AnimSetup.h"

#include "anim/UIAnimation.h"
#include "core/tween/ClickCurves.h"

void AnimSetup::Register() {
    using engine::ScriptEase;
    ClickCurves::Set(ScriptEase::Click1,
                     [](float s, float e, float v) { return UIAnimation::EaseClick1(s, e, v); });
    ClickCurves::Set(ScriptEase::Click2,
                     [](float s, float e, float v) { return UIAnimation::EaseClick2(s, e, v); });
    ClickCurves::Set(ScriptEase::Click3,
                     [](float s, float e, float v) { return UIAnimation::EaseClick3(s, e, v); });
}
