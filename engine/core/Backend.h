#pragma once

#include <string_view>
#include <vector>

#include "engine/core/InputState.h"

namespace engine {

// What the device tells the application besides input.
struct ApplicationEvent {
    enum class Kind { Pause, Focus };
    Kind kind = Kind::Pause;
    bool value = false;  // paused / focused
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The device behind the frame loop: clock, input, presentation, window. Implemented by the headless
// backend here and by the window backend elsewhere.
class Backend {
public:
    virtual ~Backend() = default;

    virtual std::string_view Name() const = 0;
    // Opens the device; false when it cannot (the engine then refuses to start).
    virtual bool Start() { return true; }
    virtual void Stop() {}
    // Seconds since the previous frame (called once per frame, first thing). A real-time backend may
    // wait here to keep to Time::TargetFrameRate.
    virtual double NextFrameDelta() = 0;
    // Seconds since Start by the backend's clock.
    virtual double RealtimeSinceStartup() const = 0;
    // Applies the input events collected since the last frame to `input` (already begun for this
    // frame) and appends pause/focus changes to `events`.
    virtual void Poll(InputState& input, std::vector<ApplicationEvent>& events) = 0;
    // Puts an input event into the device's own queue: the next Poll reads it as one of the device's
    // events, stamped the device's way with `event.time`. False when the device has no such queue.
    virtual bool Deliver(const InputEvent& event) {
        (void)event;
        return false;
    }
    // Shows the drawn frame.
    virtual void Present() = 0;
    // The user closed the window or the system asked the application to end.
    virtual bool QuitRequested() const = 0;
    // The request was heard and the application runs on; a later one is a new request.
    virtual void ClearQuitRequest() {}
    virtual ScreenSize Screen() const = 0;
};

}  // namespace engine
