/*
 * Maps progress through the custom function if there is one, else the curve, else the standard
 * ease.
 */
#include "engine/tween/TweenEase.h"

#include "engine/tween/Easing.h"

namespace engine {

TweenEase::TweenEase(EaseFunction function) {
    // An empty function leaves function_ null, so Evaluate falls back to the default OutQuad
    // instead of throwing.
    if (function)
        function_ = std::make_shared<const EaseFunction>(std::move(function));
}

TweenEase::TweenEase(AnimationCurve curve)
    : curve_(std::make_shared<const AnimationCurve>(std::move(curve))) {}

float TweenEase::Evaluate(float t) const {
    if (function_)
        return (*function_)(t);
    if (curve_)
        return curve_->Evaluate(t);
    return Easing::Evaluate(ease_, t);
}

}  // namespace engine
