#pragma once

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

// A press along a click curve: out-sine to rest × rate over half the time, then a free 0.3 s driver
// sets rest × curve(rate, 1, t) per axis. The driver is keyed to nothing, so killing the element's
// tweens leaves it running; it ends silently only when the element is destroyed.
struct ClickCurveTween {
    using Curve = std::function<float(float start, float end, float value)>;

    static engine::Tween Play(engine::GameObject& obj, engine::Vector3 rest, engine::Vector3 rate,
                              float timer, Curve curve, std::function<void()> callback);
    // The curve of a tween script ease type: the click curves (33 to 35) are the animation toolkit's,
    // registered at start-up.
    static Curve OfEaseType(int easeType);
};
