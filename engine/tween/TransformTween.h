#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

// How a rotation tween reads its Euler target.
enum class RotateMode {
    Fast,           // each axis turns the short way to the target angle
    FastBeyond360,  // the angles are interpolated as given, so 720 turns twice
};

// Transform shortcuts over Tween. Each tween targets the object: its key is the GameObject's address
// (Tweens::Kill(&object) stops it) and it ends silently when the object is destroyed.
class TransformTween {
public:
    static Tween Move(GameObject& object, Vector3 to, float duration);
    static Tween LocalMove(GameObject& object, Vector3 to, float duration);
    // One axis (0 x, 1 y, 2 z) of the world or local position.
    static Tween MoveAxis(GameObject& object, int axis, float to, float duration, bool local);
    static Tween MoveX(GameObject& object, float to, float duration) {
        return MoveAxis(object, 0, to, duration, false);
    }
    static Tween MoveY(GameObject& object, float to, float duration) {
        return MoveAxis(object, 1, to, duration, false);
    }
    static Tween MoveZ(GameObject& object, float to, float duration) {
        return MoveAxis(object, 2, to, duration, false);
    }
    static Tween LocalMoveX(GameObject& object, float to, float duration) {
        return MoveAxis(object, 0, to, duration, true);
    }
    static Tween LocalMoveY(GameObject& object, float to, float duration) {
        return MoveAxis(object, 1, to, duration, true);
    }
    static Tween LocalMoveZ(GameObject& object, float to, float duration) {
        return MoveAxis(object, 2, to, duration, true);
    }

    // Euler degrees.
    static Tween Rotate(GameObject& object, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(GameObject& object, Vector3 to, float duration,
                             RotateMode mode = RotateMode::Fast);

    static Tween Scale(GameObject& object, Vector3 to, float duration);
    static Tween Scale(GameObject& object, float to, float duration) {
        return Scale(object, Vector3{to, to, to}, duration);
    }

    // Random shakes that end where they began (local position, local Euler angles, local scale).
    static Tween ShakePosition(GameObject& object, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(GameObject& object, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(GameObject& object, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween PunchPosition(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchRotation(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // Moves the world position through the waypoints on a smooth (Catmull-Rom) curve.
    static Tween Path(GameObject& object, std::vector<Vector3> waypoints, float duration);

    // Tags a tween as belonging to the object.
    static Tween& Own(Tween& tween, GameObject& object);
};

}  // namespace engine
