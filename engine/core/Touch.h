#pragma once

#include "engine/base/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels with the origin at the bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // When the finger last changed (came down, moved, lifted), in seconds on the backend's clock; a
    // finger that rests keeps the time of its last change.
    double time = 0.0;
};

}  // namespace engine
