/*
 * Turns a stream of device events into per-frame flags, positions and touch phases. BeginFrame
 * wipes what lasts one frame and replays touch endings held back from the frame before; Apply then
 * sends each event to the key, mouse or touch handler, which compares it with the held state to
 * tell a real change from a repeat. Calling Apply before BeginFrame would lose that event's Down
 * and Up flags.
 */
#include "engine/core/InputState.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame(double now) {
    frameTime_ = now;
    keysDown_.reset();
    keysUp_.reset();
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    mouseScrollDelta_ = {};
    // Finished touches were readable for a whole frame and go now. This has to precede the replay
    // below, or the endings it writes would be erased before they could be read.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // These touches read Began last frame. Their delta was just zeroed, so it is assigned here: a
    // finger that began at x 100 and lifted at x 130 shows a delta of 30 along with its ending.
    for (const Touch& ended : endedNextFrame_) {
        if (Touch* touch = FindTouch(ended.fingerId)) {
            touch->deltaPosition = ended.position - touch->position;
            touch->position = ended.position;
            touch->phase = ended.phase;
            touch->time = ended.time;
        }
    }
    endedNextFrame_.clear();
}

void InputState::Apply(const InputEvent& event) {
    // Zero is a valid time stamp; only a negative one falls back to the frame's time.
    const double time = event.time >= 0.0 ? event.time : frameTime_;
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            ApplyKey(event, time);
            break;
        case InputEvent::Kind::MouseMove:
        case InputEvent::Kind::MouseButtonDown:
        case InputEvent::Kind::MouseButtonUp:
            ApplyMouse(event, time);
            break;
        case InputEvent::Kind::MouseWheel:
            mousePosition_ = event.position;
            // Several wheel events in one frame add up: notches of 1, 1 and -1 read as 1.
            mouseScrollDelta_ = mouseScrollDelta_ + event.scroll;
            break;
        default:
            ApplyTouch(event, time);
            break;
    }
}

void InputState::ApplyKey(const InputEvent& event, double time) {
    size_t index = Index(event.key);
    // Index turns out-of-range keys into 0, so dropping slot 0 keeps unknown keys from sharing a
    // recorded state.
    if (index == 0)
        return;
    const bool down = event.kind == InputEvent::Kind::KeyDown;
    // Compared before keysHeld_ is updated below, so a repeated KeyDown from a held key keeps the
    // time of the first press.
    if (keysHeld_[index] != down)
        keyTime_[index] = time;
    if (down) {
        if (!keysHeld_[index])
            keysDown_[index] = true;
        keysHeld_[index] = true;
    } else {
        if (keysHeld_[index])
            keysUp_[index] = true;
        keysHeld_[index] = false;
    }
}

void InputState::ApplyMouse(const InputEvent& event, double time) {
    // The position is taken even when the button number is out of range and the rest of the event
    // is ignored.
    mousePosition_ = event.position;
    if (event.kind == InputEvent::Kind::MouseMove || !ValidButton(event.button))
        return;
    auto button = static_cast<size_t>(event.button);
    if (event.kind == InputEvent::Kind::MouseButtonDown) {
        // A second press without a release in between raises no new Down flag and leaves the press
        // time alone.
        if (!buttonsHeld_[button]) {
            buttonsDown_[button] = true;
            buttonDownTime_[button] = time;
        }
        buttonsHeld_[button] = true;
    } else {
        if (buttonsHeld_[button]) {
            buttonsUp_[button] = true;
            buttonUpTime_[button] = time;
        }
        buttonsHeld_[button] = false;
    }
}

// The pointer leads into touches_ and is good only until that vector next grows or shrinks.
Touch* InputState::FindTouch(int fingerId) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& t) { return t.fingerId == fingerId; });
    return found != touches_.end() ? &*found : nullptr;
}

void InputState::ApplyTouch(const InputEvent& event, double time) {
    Touch* touch = FindTouch(event.fingerId);
    switch (event.kind) {
        case InputEvent::Kind::TouchBegan:
            if (touch != nullptr)
                return;
            touches_.push_back({event.fingerId, event.position, {}, TouchPhase::Began, time});
            return;
        case InputEvent::Kind::TouchMoved:
            if (touch == nullptr)
                return;
            // Moves within a frame accumulate: from x 10 to 14 and then 20 gives a delta of 10,
            // while the position is simply the latest.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->time = time;
            // A touch that began this frame stays Began even if it moves, so readers don't miss
            // its start; the movement still shows in its delta.
            if (touch->phase == TouchPhase::Stationary)
                touch->phase = TouchPhase::Moved;
            return;
        case InputEvent::Kind::TouchEnded:
        case InputEvent::Kind::TouchCanceled: {
            if (touch == nullptr)
                return;
            TouchPhase phase =
                event.kind == InputEvent::Kind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
            // TouchCanceled events are built without a position, so the last known one stands.
            Vector2 position = event.kind == InputEvent::Kind::TouchEnded ? event.position : touch->position;
            // Overwriting the phase here would hide Began from this frame's readers, so the ending
            // waits for the next BeginFrame.
            if (touch->phase == TouchPhase::Began) {
                endedNextFrame_.push_back({event.fingerId, position, {}, phase, time});
                return;
            }
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            touch->phase = phase;
            touch->time = time;
            return;
        }
        default:
            return;
    }
}

// Held keys, buttons and touches are simply forgotten: no Up flag or Canceled phase is raised for
// them.
void InputState::Clear() {
    keysHeld_.reset();
    keysDown_.reset();
    keysUp_.reset();
    buttonsHeld_.fill(false);
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    buttonDownTime_.fill(0.0);
    buttonUpTime_.fill(0.0);
    keyTime_.fill(0.0);
    mousePosition_ = {};
    touches_.clear();
    endedNextFrame_.clear();
}

}  // namespace engine
