/*
 * Plays the press-and-release scale recipes and computes the click curves behind them. The Click
 * overloads end in ClickFamily, which takes a finished press scale; the Click1 and Click2
 * overloads end in CurveFamily, which takes the rest scale and the rate separately. The overloads
 * of one recipe differ just in the rest scale, given or (1, 1, 1), and in a uniform or per-axis
 * rate. The curves are pure functions and do not clamp value.
 */
#include "anim/UIAnimation.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/TransformTween.h"
#include "ui/buttons/ClickCurveTween.h"

using engine::Ease;
using engine::GameObject;
using engine::ObjRef;
using engine::TransformTween;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float Pi = 3.1415927f;

// Press out-back, then scale back to the rest scale out-quad; both over half the time.
Tween ClickFamily(GameObject& obj, Vector3 org, Vector3 pressScale, float timer,
                  UIAnimation::Callback callback) {
    const float half = timer * 0.5f;
    ObjRef<GameObject> target(obj);
    return TransformTween::Scale(obj, pressScale, half)
        .SetEase(Ease::OutBack)
        .OnComplete([target, org, half, callback = std::move(callback)] {
            // The element is looked up again when the press ends; if it is gone, neither the
            // scale-back nor the callback runs.
            GameObject* object = target.Get();
            if (object == nullptr)
                return;
            // Started from the completion of the press, so the two halves run one after the other:
            // with timer 0.2 the press takes 0.1 s, the return 0.1 s, and callback runs after
            // both.
            TransformTween::Scale(*object, org, half).SetEase(Ease::OutQuad).OnComplete([callback] {
                if (callback)
                    callback();
            });
        });
}

// Press out-sine, then a free 0.3 s driver sets org × curve(rate, 1, t).
Tween CurveFamily(GameObject& obj, Vector3 org, Vector3 rate, float timer,
                  float (*curve)(float, float, float), UIAnimation::Callback callback) {
    return ClickCurveTween::Play(obj, org, rate, timer, curve, std::move(callback));
}

Vector3 Uniform(float rate) {
    return {rate, rate, rate};
}

// Selects the scalar overload in the form CurveFamily takes, a plain function pointer.
float Curve1(float s, float e, float t) {
    return UIAnimation::EaseClick1(s, e, t);
}
float Curve2(float s, float e, float t) {
    return UIAnimation::EaseClick2(s, e, t);
}

}  // namespace

engine::Tween UIAnimation::Click_N(GameObject& obj, Vector3 org, float Rate, float Timer, Callback callback) {
    // The press scale is relative to org: org (2, 2, 2) with Rate 0.9 presses to (1.8, 1.8, 1.8).
    return ClickFamily(obj, org, org * Rate, Timer, std::move(callback));
}
engine::Tween UIAnimation::Click_N(GameObject& obj, Vector3 org, Vector3 Rate, float Timer,
                                   Callback callback) {
    // Multiplies axis by axis: org (1, 2, 1) with Rate (0.9, 0.5, 1) presses to (0.9, 1, 1).
    return ClickFamily(obj, org, Vector3::Scale(org, Rate), Timer, std::move(callback));
}
engine::Tween UIAnimation::Click(GameObject& obj, float Rate, float Timer, Callback callback) {
    // With a rest scale of one the rate is already the press scale. The element ends at (1, 1, 1)
    // whatever its scale was before, so one that rests at another scale needs Click_N.
    return ClickFamily(obj, Vector3::One(), Uniform(Rate), Timer, std::move(callback));
}
engine::Tween UIAnimation::Click(GameObject& obj, Vector3 Rate, float Timer, Callback callback) {
    return ClickFamily(obj, Vector3::One(), Rate, Timer, std::move(callback));
}

engine::Tween UIAnimation::Click1_N(GameObject& obj, Vector3 org, float Rate, float Timer,
                                    Callback callback) {
    // The rate is passed on without org, which is applied to the curve's result; multiplying here
    // as Click_N does would count org twice.
    return CurveFamily(obj, org, Uniform(Rate), Timer, Curve1, std::move(callback));
}
engine::Tween UIAnimation::Click1_N(GameObject& obj, Vector3 org, Vector3 Rate, float Timer,
                                    Callback callback) {
    return CurveFamily(obj, org, Rate, Timer, Curve1, std::move(callback));
}
engine::Tween UIAnimation::Click1(GameObject& obj, float Rate, float Timer, Callback callback) {
    return CurveFamily(obj, Vector3::One(), Uniform(Rate), Timer, Curve1, std::move(callback));
}
engine::Tween UIAnimation::Click1(GameObject& obj, Vector3 Rate, float Timer, Callback callback) {
    return CurveFamily(obj, Vector3::One(), Rate, Timer, Curve1, std::move(callback));
}

engine::Tween UIAnimation::Click2_N(GameObject& obj, Vector3 org, float Rate, float Timer,
                                    Callback callback) {
    return CurveFamily(obj, org, Uniform(Rate), Timer, Curve2, std::move(callback));
}
engine::Tween UIAnimation::Click2_N(GameObject& obj, Vector3 org, Vector3 Rate, float Timer,
                                    Callback callback) {
    return CurveFamily(obj, org, Rate, Timer, Curve2, std::move(callback));
}
engine::Tween UIAnimation::Click2(GameObject& obj, float Rate, float Timer, Callback callback) {
    return CurveFamily(obj, Vector3::One(), Uniform(Rate), Timer, Curve2, std::move(callback));
}
engine::Tween UIAnimation::Click2(GameObject& obj, Vector3 Rate, float Timer, Callback callback) {
    return CurveFamily(obj, Vector3::One(), Rate, Timer, Curve2, std::move(callback));
}

// ---- curves: every split value belongs to the lower piece ----

float UIAnimation::EaseClick1(float start, float end, float value) {
    // Two parabolas that meet at their peak, half of d beyond end. From 0.9 to 1, d is 0.1: the
    // first piece climbs to 0.9 + 0.15 = 1.05 at value 0.5, and the second falls from 1.05 to 1.
    const float d = end - start;
    if (value <= 0.5f) {
        const float u = 2.0f * value - 1.0f;
        return start + 1.5f * d * (1.0f - u * u);
    }
    const float u = 2.0f * (value - 0.5f);
    return end + 0.5f * d * (1.0f - u * u);
}

float UIAnimation::EaseClick2(float start, float end, float value) {
    // From 0.9 to 1 the pieces join at 1.1 (value 0.33) and 0.95 (value 0.67), then end at 1. Each
    // piece is flat at its joins, so the motion turns without a jerk; changing one factor means
    // changing its neighbour too.
    const float d = end - start;
    if (value <= 0.33f) {
        const float u = value / 0.33f - 1.0f;
        return start + 2.0f * d * (1.0f - u * u);
    }
    if (value <= 0.67f)
        return (end + d) + 0.75f * d * (std::cos(Pi * (value - 0.33f) / 0.34f) - 1.0f);
    const float u = (value - 0.67f) / 0.33f;
    return end - 0.5f * d + 0.5f * d * u * u;
}

float UIAnimation::EaseClick3(float start, float end, float value) {
    // Four equal quarters; from 0.9 to 1 they reach 1.1, 0.95, 1.05 and at last 1.
    const float d = end - start;
    if (value <= 0.25f) {
        const float u = 4.0f * value - 1.0f;
        return start + 2.0f * d * (1.0f - u * u);
    }
    if (value <= 0.5f)
        return (end + d) + 0.75f * d * (std::cos(4.0f * Pi * (value - 0.25f)) - 1.0f);
    if (value <= 0.75f)
        return (end - 0.5f * d) - 0.5f * d * (std::cos(4.0f * Pi * (value - 0.5f)) - 1.0f);
    const float u = 4.0f * (value - 0.75f);
    return end + 0.5f * d * (1.0f - u * u);
}

// Each axis runs its own curve, so an axis whose start equals its end has d = 0 and does not move.
Vector3 UIAnimation::EaseClick1(Vector3 start, Vector3 end, float value) {
    return {EaseClick1(start.x, end.x, value), EaseClick1(start.y, end.y, value),
            EaseClick1(start.z, end.z, value)};
}
Vector3 UIAnimation::EaseClick2(Vector3 start, Vector3 end, float value) {
    return {EaseClick2(start.x, end.x, value), EaseClick2(start.y, end.y, value),
            EaseClick2(start.z, end.z, value)};
}
Vector3 UIAnimation::EaseClick3(Vector3 start, Vector3 end, float value) {
    return {EaseClick3(start.x, end.x, value), EaseClick3(start.y, end.y, value),
            EaseClick3(start.z, end.z, value)};
}
