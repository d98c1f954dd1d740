#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Backend.h"
#include "engine/core/InputState.h"
#include "engine/sdl/FingerIdMap.h"

union SDL_Event;

namespace engine {

// Turns SDL's events into the engine's: keys, mouse (with its wheel) and touches applied to an InputState in
// the engine's screen convention (pixels, origin bottom-left), pause/focus changes, window size changes,
// typed text and the quit request.
//   - Mouse events SDL makes up from touches are dropped: the touch itself arrives as a touch.
//   - Key repeats are dropped: a held key reads held, not pressed again.
//   - Minimising pauses and restoring resumes; going to the background (mobile) pauses too and
//     cancels the fingers on the screen.
class SdlEventTranslator {
public:
    // `pixels` is the drawable size, `window` the size SDL reports mouse positions in; they differ
    // on high-density displays.
    void SetScreen(ScreenSize pixels, ScreenSize window);
    ScreenSize Screen() const { return pixels_; }
    ScreenSize WindowSize() const { return window_; }

    // Events are stamped with SDL's event time (milliseconds of SDL_GetTicks) on the backend's clock:
    // `startTicks` is SDL_GetTicks when that clock read 0.
    void SetTimeBase(uint32_t startTicks) { startTicks_ = startTicks; }
    // The time of an event on the backend's clock; negative (the frame's time) for an event that
    // carries none.
    double EventTime(uint32_t timestamp) const;

    void Translate(const SDL_Event& event, InputState& input, std::vector<ApplicationEvent>& events);
    // The SDL event that Translate reads back as `event` (its position to within a window unit, its
    // time to within half a millisecond); false for one SDL has no form of (a canceled touch).
    bool ToSdl(const InputEvent& event, SDL_Event& sdl) const;

    bool QuitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }
    // True once after the window changed size; the owner then reads the drawable size again.
    bool TakeResized();
    // UTF-8 text typed since the last ClearText.
    const std::string& Text() const { return text_; }
    void ClearText() { text_.clear(); }

    // Window units to engine screen pixels.
    Vector2 ToScreen(float windowX, float windowY) const;
    // Normalised window coordinates (0..1 from the top-left) to engine screen pixels.
    Vector2 NormalisedToScreen(float x, float y) const;
    // Engine screen pixels to the window unit holding them.
    Vector2 ToWindow(Vector2 screen) const;

private:
    void TranslateWindowEvent(const SDL_Event& event, std::vector<ApplicationEvent>& events);
    void TranslateTouch(const SDL_Event& event, InputState& input, double time);
    void SetPaused(bool paused, std::vector<ApplicationEvent>& events);
    void SetFocused(bool focused, std::vector<ApplicationEvent>& events);
    void CancelTouches(InputState& input);

    ScreenSize pixels_{1280, 720};
    ScreenSize window_{1280, 720};
    FingerIdMap fingers_;
    uint32_t startTicks_ = 0;
    std::string text_;
    bool quitRequested_ = false;
    bool resized_ = false;
    bool minimised_ = false;
    bool inBackground_ = false;
    bool paused_ = false;
    std::optional<bool> focused_;
};

}  // namespace engine
