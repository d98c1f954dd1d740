#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/KeyCode.h"

namespace engine {

// One change of the input devices, as backends and tests report it. `time` is when it happened, in
// seconds on the backend's clock (Time::RealtimeSinceStartup): SDL's event time, or the time a test or
// script chose; an event without one (negative) is stamped with the time of the frame that applies it.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        MouseWheel
    };

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int button = 0;    // mouse buttons 0 (left), 1 (right), 2 (middle)
    int fingerId = 0;  // touches
    Vector2 position;  // screen pixels, origin bottom-left (mouse and touches)
    double time = -1.0;
    // MouseWheel: notches turned, y positive away from the player (forward), x to the right.
    Vector2 scroll{};

    // The same event stamped with `seconds`.
    InputEvent At(double seconds) const {
        InputEvent stamped = *this;
        stamped.time = seconds;
        return stamped;
    }

    static InputEvent KeyDown(KeyCode key) { return {Kind::KeyDown, key, 0, 0, {}}; }
    static InputEvent KeyUp(KeyCode key) { return {Kind::KeyUp, key, 0, 0, {}}; }
    static InputEvent MouseMove(Vector2 position) { return {Kind::MouseMove, KeyCode::None, 0, 0, position}; }
    static InputEvent MouseButtonDown(int button, Vector2 position) {
        return {Kind::MouseButtonDown, KeyCode::None, button, 0, position};
    }
    static InputEvent MouseButtonUp(int button, Vector2 position) {
        return {Kind::MouseButtonUp, KeyCode::None, button, 0, position};
    }
    static InputEvent TouchBegan(int fingerId, Vector2 position) {
        return {Kind::TouchBegan, KeyCode::None, 0, fingerId, position};
    }
    static InputEvent TouchMoved(int fingerId, Vector2 position) {
        return {Kind::TouchMoved, KeyCode::None, 0, fingerId, position};
    }
    static InputEvent TouchEnded(int fingerId, Vector2 position) {
        return {Kind::TouchEnded, KeyCode::None, 0, fingerId, position};
    }
    static InputEvent TouchCanceled(int fingerId) {
        return {Kind::TouchCanceled, KeyCode::None, 0, fingerId, {}};
    }
    // The wheel turned with the pointer at `position`.
    static InputEvent MouseWheel(Vector2 position, Vector2 notches) {
        InputEvent event{Kind::MouseWheel, KeyCode::None, 0, 0, position};
        event.scroll = notches;
        return event;
    }
};

}  // namespace engine
