/*
 * Advances a critically damped spring by one time step, with the caller holding the velocity
 * between calls.
 */
#include "engine/ui/SpringDamper.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float SpringDamper::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime) {
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A Padé approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // From 0 toward 10 at rest, with smoothTime 0.1 and a step of 0.02, omega is 20, decay about
    // 0.67 and the result about 0.62.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Do not pass the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace engine::ui
