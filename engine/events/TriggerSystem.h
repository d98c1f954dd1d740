#pragma once

#include <vector>

#include "engine/core/ObjRef.h"

namespace engine {

class Collider;

// Finds overlapping collider pairs (at least one a trigger) once per fixed step
// (FramePhase::FixedStep) and raises the trigger events on the behaviours of both objects. A collider
// that is disabled or destroyed raises the exits of its pairs right then.
class TriggerSystem {
public:
    static void EnsureInstalled();
    // One step (the frame hook calls it).
    static void Step();
    static void Reset();
    // Pairs overlapping after the last step.
    static int OverlapCount();
    // Raises the exits of a collider's pairs at once (its OnDisable calls this, also before destruction).
    static void OnColliderDisabled(Collider& collider);

private:
    struct Pair {
        ObjRef<Collider> first;
        ObjRef<Collider> second;
        const Collider* firstKey = nullptr;
        const Collider* secondKey = nullptr;
    };
    static void Raise(Collider* receiver, Collider* other, int kind);

    static inline std::vector<Pair> previous_;  // pairs overlapping after the last step
    static inline std::vector<Pair> current_;
    static inline std::vector<Pair> stepPrevious_;
    static inline std::vector<Collider*> colliders_;
    // Pairs that ended with a disabled collider; a nested disable stacks on top of the pairs taken.
    static inline std::vector<Pair> ended_;
};

}  // namespace engine
