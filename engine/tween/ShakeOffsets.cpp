/*
 * Builds functions that turn progress into an offset. Shake draws its random points up front into
 * a shared list and the returned function only interpolates between them, so equal progress gives
 * an equal offset. Punch needs no list, being a fading sine along one vector.
 */
#include "engine/tween/ShakeOffsets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

// Points outside the unit sphere are redrawn so that directions do not crowd towards the cube's
// corners, and very short ones because dividing by their length is imprecise.
Vector3 RandomUnitVector() {
    for (int attempt = 0; attempt < 16; ++attempt) {
        Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        float length = v.Magnitude();
        if (length > 0.01f && length <= 1.0f)
            return v / length;
    }
    return Vector3::Right();
}

// Turns `direction` by `degrees` towards a random perpendicular.
Vector3 Deflect(Vector3 direction, float degrees) {
    // A random vector parallel to the direction yields no perpendicular, and the direction is then
    // kept.
    Vector3 perpendicular = Vector3::Cross(direction, RandomUnitVector()).Normalized();
    if (perpendicular.SqrMagnitude() < 0.5f)
        return direction;
    float radians = degrees * Mathf::Deg2Rad;
    return (direction * std::cos(radians) + perpendicular * std::sin(radians)).Normalized();
}

// Keeps only the axes that have strength, so a flat shake stays flat.
Vector3 Masked(Vector3 direction, Vector3 strength) {
    Vector3 masked{strength.x != 0.0f ? direction.x : 0.0f, strength.y != 0.0f ? direction.y : 0.0f,
                   strength.z != 0.0f ? direction.z : 0.0f};
    float length = masked.Magnitude();
    // The unmasked fallback still stays flat, because Shake multiplies it by the strength.
    return length > 1e-4f ? masked / length : direction;
}

}  // namespace

ShakeOffsets::Offset ShakeOffsets::Shake(float duration, Vector3 strength, int vibrato, float randomness,
                                         bool fadeOut) {
    // 0.5 seconds at vibrato 10 gives 5 segments and 6 points. The minimum of 2 leaves at least
    // one point between the two zeros.
    int count = std::max(2, static_cast<int>(std::lround(std::max(duration, 0.0f) * std::max(vibrato, 1))));
    auto points = std::make_shared<std::vector<Vector3>>();
    points->reserve(static_cast<size_t>(count) + 1);
    points->push_back(Vector3::Zero());
    Vector3 direction = Masked(RandomUnitVector(), strength);
    for (int i = 1; i < count; ++i) {
        // With a count of 5 the inner points fade by 1, 0.8, 0.6 and 0.4.
        float fade = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(count) : 1.0f;
        points->push_back(Vector3::Scale(direction, strength) * fade);
        direction = Masked(Deflect(-direction, Random::Range(-randomness, randomness)), strength);
    }
    points->push_back(Vector3::Zero());
    return [points](float progress) {
        const auto& p = *points;
        float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(p.size() - 1);
        // Capped so that progress 1 blends fully to the last point instead of reading past it.
        size_t index = std::min(static_cast<size_t>(scaled), p.size() - 2);
        return Vector3::LerpUnclamped(p[index], p[index + 1], scaled - static_cast<float>(index));
    };
}

ShakeOffsets::Offset ShakeOffsets::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
    // Counts half waves: 5 of them swing out, back, out, back, out.
    float swings = std::max(1.0f, std::max(duration, 0.0f) * static_cast<float>(std::max(vibrato, 1)));
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    return [punch, swings, back](float progress) {
        float t = std::clamp(progress, 0.0f, 1.0f);
        float wave = std::sin(Mathf::PI * swings * t);
        if (wave < 0.0f)
            wave *= back;
        // The falling factor brings the offset to zero at the end even when the swing count is not
        // whole.
        return punch * (wave * (1.0f - t));
    };
}

}  // namespace engine
