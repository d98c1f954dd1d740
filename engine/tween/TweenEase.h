#pragma once

#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

using EaseFunction = std::function<float(float)>;

// The easing a tween uses: a standard ease, a custom function, or a keyframed curve sampled over
// [0, 1]. Cheap to copy (the curve is shared).
class TweenEase {
public:
    TweenEase() = default;
    TweenEase(Ease ease) : ease_(ease) {}  // NOLINT: an ease reads as an ease setting
    explicit TweenEase(EaseFunction function);
    explicit TweenEase(AnimationCurve curve);

    float Evaluate(float t) const;
    bool IsLinear() const { return ease_ == Ease::Linear && !function_ && !curve_; }

private:
    Ease ease_ = Ease::OutQuad;
    std::shared_ptr<const EaseFunction> function_;
    std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace engine
