/*
 * Builds and samples a curve from keys held in time order. The constructor and AddKey keep that
 * order, and Evaluate relies on it for its binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time stay in the order given; together they form a jump in the
    // curve.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float span = timeEnd - timeStart;
    // A zero-length line gets flat slopes instead of a division by zero.
    float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first later key, so a new key goes after those with the same time.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;

    // The returns above leave time strictly inside the range, so next is neither the first key nor
    // the end.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& right = *next;
    const Keyframe& left = *(next - 1);
    float span = right.time - left.time;
    if (span <= 0.0f)
        return right.value;

    float s = (time - left.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Hermite weights; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes per
    // unit of time, hence the factor span.
    float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float startSlopeWeight = s3 - 2.0f * s2 + s;
    float endWeight = -2.0f * s3 + 3.0f * s2;
    float endSlopeWeight = s3 - s2;
    return startWeight * left.value + startSlopeWeight * span * left.outTangent + endWeight * right.value +
           endSlopeWeight * span * right.inTangent;
}

}  // namespace engine
