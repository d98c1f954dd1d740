#pragma once

#include "engine/core/Input.h"

// A release of the primary pointer this frame: the left mouse button or the first finger.
inline bool PrimaryPointerReleased() {
    if (engine::Input::GetMouseButtonUp(0))
        return true;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == 0 &&
            (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled))
            return true;
    }
    return false;
}
