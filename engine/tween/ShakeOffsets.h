#pragma once

#include <functional>

#include "engine/base/Vector3.h"

namespace engine {

// Offset functions of progress (0..1) for shakes and punches; both are zero at 0 and at 1.
class ShakeOffsets {
public:
    using Offset = std::function<Vector3(float progress)>;

    // Jumps between random points within `strength` per axis, `vibrato` times a second; each new
    // direction turns away from the last by 180 degrees give or take up to `randomness` degrees.
    // Draws from Random when called.
    static Offset Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // Swings along `punch` and back, `vibrato` swings a second, dying out linearly.
    static Offset Punch(float duration, Vector3 punch, int vibrato, float elasticity);
};

}  // namespace engine
