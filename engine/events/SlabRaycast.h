#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace engine {

// Where a ray enters a box, by the box's axes: per axis the ray's start and speed along it and the
// box's half size there. The distance from the ray's origin (0 when it starts inside), or nothing
// when it misses the box before maxDistance.
template <std::size_t N>
std::optional<float> SlabRaycast(const std::array<float, N>& start, const std::array<float, N>& speed,
                                 const std::array<float, N>& half, float maxDistance) {
    float enter = 0.0f;
    float exit = maxDistance;
    for (std::size_t i = 0; i < N; ++i) {
        if (std::fabs(speed[i]) < 1e-8f) {
            if (std::fabs(start[i]) > half[i])
                return std::nullopt;
            continue;
        }
        const float t1 = (-half[i] - start[i]) / speed[i];
        const float t2 = (half[i] - start[i]) / speed[i];
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit)
            return std::nullopt;
    }
    return enter;
}

}  // namespace engine
