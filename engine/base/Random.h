#pragma once

#include <cstdint>

#include "engine/base/Vector2.h"

namespace engine {

// One seedable uniform generator for the whole game (xoshiro128**), so runs can be replayed.
class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A uniform point inside the circle of radius 1 (its edge included).
    static Vector2 InsideUnitCircle();
    static uint32_t NextUInt();
};

}  // namespace engine
