#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/InputEvent.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

// The devices' state for one frame. The frame loop calls BeginFrame, then the backend applies the
// events it collected since the last frame; Input reads the result.
//   - A key or button pressed and released within one frame reads Down and Up that frame, not held.
//   - A touch that begins and ends within one frame reads Began this frame and Ended the next.
//   - Ended and Canceled touches are listed for one frame, then dropped.
//   - Every change keeps its time stamp (InputEvent::time, or the frame's time for an event without
//     one): a touch its last change's, a key and a mouse button the time they last went down and up.
class InputState {
public:
    static constexpr int MouseButtonCount = 3;

    InputState() { touches_.reserve(10); }

    // `now`: the frame's time on the backend's clock, for the events that come without one.
    void BeginFrame(double now = 0.0);
    void Apply(const InputEvent& event);
    void Clear();

    bool Key(KeyCode key) const { return keysHeld_[Index(key)]; }
    bool KeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
    bool KeyUp(KeyCode key) const { return keysUp_[Index(key)]; }
    bool AnyKey() const { return keysHeld_.any(); }
    bool AnyKeyDown() const { return keysDown_.any(); }

    bool MouseButton(int button) const { return ValidButton(button) && buttonsHeld_[button]; }
    bool MouseButtonDown(int button) const { return ValidButton(button) && buttonsDown_[button]; }
    bool MouseButtonUp(int button) const { return ValidButton(button) && buttonsUp_[button]; }
    Vector2 MousePosition() const { return mousePosition_; }
    // Wheel notches turned this frame (0 when it did not turn).
    Vector2 MouseScrollDelta() const { return mouseScrollDelta_; }
    // When the button last went down, and last came up (0 before it ever did).
    double MouseButtonDownTime(int button) const {
        return ValidButton(button) ? buttonDownTime_[button] : 0.0;
    }
    double MouseButtonUpTime(int button) const { return ValidButton(button) ? buttonUpTime_[button] : 0.0; }
    // When the key last went down or came up (0 before it ever changed).
    double KeyTime(KeyCode key) const { return keyTime_[Index(key)]; }

    const std::vector<Touch>& Touches() const { return touches_; }

private:
    static size_t Index(KeyCode key) {
        size_t index = static_cast<size_t>(key);
        return index < KeyCodeCount ? index : 0;
    }
    static bool ValidButton(int button) { return button >= 0 && button < MouseButtonCount; }
    Touch* FindTouch(int fingerId);
    void ApplyKey(const InputEvent& event, double time);
    void ApplyMouse(const InputEvent& event, double time);
    void ApplyTouch(const InputEvent& event, double time);

    std::bitset<KeyCodeCount> keysHeld_;
    std::bitset<KeyCodeCount> keysDown_;
    std::bitset<KeyCodeCount> keysUp_;
    std::array<bool, MouseButtonCount> buttonsHeld_{};
    std::array<bool, MouseButtonCount> buttonsDown_{};
    std::array<bool, MouseButtonCount> buttonsUp_{};
    std::array<double, MouseButtonCount> buttonDownTime_{};
    std::array<double, MouseButtonCount> buttonUpTime_{};
    std::array<double, KeyCodeCount> keyTime_{};
    double frameTime_ = 0.0;
    Vector2 mousePosition_;
    Vector2 mouseScrollDelta_;
    std::vector<Touch> touches_;
    // Fingers lifted in the frame they touched down: they read Ended next frame.
    std::vector<Touch> endedNextFrame_;
};

}  // namespace engine
