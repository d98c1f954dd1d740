#pragma once

#include <cmath>

namespace engine {

// How a tween interpolates a value type. Specialise for types without + - and * float.
// `Interpolate` must not clamp: t runs past 1 for incremental loops and overshooting eases.
template <typename T>
struct TweenValueTraits {
    static T Interpolate(const T& start, const T& end, float t) { return start + (end - start) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenValueTraits<int> {
    static int Interpolate(int start, int end, float t) {
        return static_cast<int>(std::lround(start + static_cast<double>(end - start) * t));
    }
    static int Add(int a, int b) { return a + b; }
};

}  // namespace engine
