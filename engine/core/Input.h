#pragma once

#include <functional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/InputEvent.h"
#include "engine/core/InputState.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

// What the player did this frame. Screen positions are pixels with the origin at the bottom-left
// corner (y grows upwards); backends whose devices count from the top convert.
// Down/Up hold for exactly the one frame in which the change arrived.
class Input {
public:
    static bool GetKey(KeyCode key) { return state_.Key(key); }
    static bool GetKeyDown(KeyCode key) { return state_.KeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return state_.KeyUp(key); }
    static bool AnyKey() { return state_.AnyKey(); }
    static bool AnyKeyDown() { return state_.AnyKeyDown(); }
    // The back key (Escape; Android's back button arrives as Escape) went down this frame.
    static bool BackPressed() { return state_.KeyDown(KeyCode::Escape); }

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button) { return state_.MouseButton(button); }
    static bool GetMouseButtonDown(int button) { return state_.MouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return state_.MouseButtonUp(button); }
    static Vector2 MousePosition() { return state_.MousePosition(); }
    // Wheel notches turned this frame (y forward positive).
    static Vector2 MouseScrollDelta() { return state_.MouseScrollDelta(); }
    // The wheel as an axis: a tenth per notch forward, negative backward, 0 when it did not turn.
    static float MouseWheelAxis() { return state_.MouseScrollDelta().y * WheelAxisPerNotch; }
    static constexpr float WheelAxisPerNotch = 0.1f;
    // When the button last went down / came up, in seconds on the backend's clock (the event's own
    // time, not the frame's).
    static double GetMouseButtonDownTime(int button) { return state_.MouseButtonDownTime(button); }
    static double GetMouseButtonUpTime(int button) { return state_.MouseButtonUpTime(button); }

    static int TouchCount() { return static_cast<int>(state_.Touches().size()); }
    // A default Touch when out of range.
    static Touch GetTouch(int index);

    // Tests: the event arrives at the start of the frame `framesLater` frames after the next one
    // (0 = the next frame), after the backend's own events.
    static void Inject(const InputEvent& event, int framesLater = 0);
    static void InjectKeyDown(KeyCode key, int framesLater = 0) {
        Inject(InputEvent::KeyDown(key), framesLater);
    }
    static void InjectKeyUp(KeyCode key, int framesLater = 0) { Inject(InputEvent::KeyUp(key), framesLater); }
    // Tests and scripts: the event happened at `time` (seconds on the backend's clock). It arrives at
    // the start of the first frame whose time has reached it (the next frame at the earliest) and
    // keeps that time stamp; events of one frame arrive in injection order. Returns its number.
    static long long InjectAt(const InputEvent& event, double time);
    // Takes an event injected at a time back before it arrives; false when it has arrived (or the
    // number is none).
    static bool Withdraw(long long number);
    static size_t PendingInjectedCount() { return injected_.size(); }
    // Window runs of scripts: the events injected at a time go, once due, through the device's own
    // queue (Backend::Deliver), so that they come as the device's events do, with its time stamps.
    static void SetThroughDevice(bool through) { throughDevice_ = through; }
    static bool ThroughDevice() { return throughDevice_; }

    // Frame loop.
    static InputState& State() { return state_; }
    static void BeginFrame();
    // Hands the events injected at a time that are due now to `deliver`, before the device is read;
    // each it takes is done with, the others arrive with ApplyInjected.
    static void DeliverDue(const std::function<bool(const InputEvent&)>& deliver);
    static void ApplyInjected();
    static void Reset();

private:
    struct Injected {
        long long frame;
        InputEvent event;
        // Arrives once the frame's time has reached it (negative: by frame only).
        double due = -1.0;
        long long number = 0;
    };

    static inline InputState state_;
    static inline std::vector<Injected> injected_;
    static inline long long frame_ = 0;
    static inline long long injectedAt_ = 0;
    static inline bool throughDevice_ = false;
};

}  // namespace engine
