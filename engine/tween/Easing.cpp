/*
 * Maps a progress t to an eased value, with Evaluate choosing the formula. Each Out curve is its
 * In curve turned about the centre, 1 - In(1 - t), whether written out or computed that way. Each
 * InOut curve joins two halves that meet at 0.5. Nothing is shared or stored between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {
namespace {

// With this factor InBack dips to about -0.1 near t = 0.42, and OutBack rises to about 1.1 at the
// mirrored place.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
// Radians per unit of the sine's argument. That argument runs at 10t, so one wave spans 0.3 of the
// progress; the InOut step with 20t gives 0.225.
constexpr float ElasticStep = 2.0f * Mathf::PI / 3.0f;
constexpr float ElasticInOutStep = 2.0f * Mathf::PI / 4.5f;

float IntPow(float base, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i)
        result *= base;
    return result;
}

float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
    // 0. OutExpo pins its end for the same reason.
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) {
    // fmax keeps the root's argument from going negative, which would yield NaN, when t lies
    // slightly past 1.
    return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
}
float OutCirc(float t) {
    return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
}
float InOutCirc(float t) {
    if (t < 0.5f)
        return (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f;
    float u = -2.0f * t + 2.0f;
    return (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f) / 2.0f;
}

float InBack(float t) {
    return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
}
float OutBack(float t) {
    // u runs from -1 to 0, so the cubic term is negative and the square positive; their sum passes
    // above 0 on the way to the end.
    float u = t - 1.0f;
    return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
}
float InOutBack(float t) {
    const float c = BackInOutOvershoot;
    // Both halves give 0.5 at t = 0.5 whatever c is, because c cancels there.
    if (t < 0.5f)
        return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
    float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

float InElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // The offset 10.75 puts the sine at -1 when t = 1, so the wave grows into the value 1. At t =
    // 0 the formula would leave about -0.0005, hence the early return.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ElasticStep);
}
float OutElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * ElasticStep) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // At t = 0.5 the argument is -1.125 steps, a sine of -1, so both branches below give 0.5.
    float wave = std::sin((20.0f * t - 11.125f) * ElasticInOutStep);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f
                    : (std::exp2(-20.0f * t + 10.0f) * wave) / 2.0f + 1.0f;
}

float InBounce(float t) {
    return 1.0f - Easing::OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    // Each half plays a whole bounce at half the height, the first one reversed.
    return t < 0.5f ? (1.0f - Easing::OutBounce(1.0f - 2.0f * t)) / 2.0f
                    : (1.0f + Easing::OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

}  // namespace

float Easing::InPower(float t, int power) {
    return IntPow(t, power);
}
float Easing::OutPower(float t, int power) {
    return 1.0f - IntPow(1.0f - t, power);
}
float Easing::InOutPower(float t, int power) {
    // The factor 2^(power - 1) brings the first half to 0.5 at the middle. For power 3, t = 0.25
    // gives 4 * 0.015625 = 0.0625, and t = 0.75 gives 0.9375.
    if (t < 0.5f)
        return IntPow(2.0f, power - 1) * IntPow(t, power);
    return 1.0f - IntPow(-2.0f * t + 2.0f, power) / 2.0f;
}

// Four parabolas of the same steepness, each shifted to its own low point. The added heights make
// neighbours meet at 1: at t = 1 / d the first gives 1 and the second 0.25 + 0.75. The last also
// ends at 1, as 0.015625 + 0.984375.
float Easing::OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// t isn't clamped here: Linear and the power curves carry on past 0 and 1, while the Expo and
// Elastic guards hold some ends.
float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

}  // namespace engine
