#pragma once

namespace engine::ui {

// A critically damped approach to a target, for edges and snapping that settle without overshoot.
class SpringDamper {
public:
    // Moves `current` toward `target`, settling in about `smoothTime` seconds; `velocity` carries over
    // between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
};

}  // namespace engine::ui
