/*
 * Turns SDL events into engine input and application events, and engine input back into SDL
 * events. Translate sorts events by type: keys, mouse and touches go to the input state, pause and
 * focus changes to the event list, while typed text, resizes and quit requests are held until the
 * owner asks for them. Positions are converted with the sizes given to SetScreen and flipped,
 * because SDL measures y down from the top and the engine up from the bottom. ToSdl is the way
 * back, filling in the fields that Translate later reads.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <cmath>
#include <iterator>

#include "engine/core/InputEvent.h"
#include "engine/sdl/SdlKeyMap.h"

namespace engine {
namespace {

// SDL numbers buttons left 1, middle 2, right 3; the engine left 0, right 1, middle 2.
std::optional<int> EngineButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        // Extra buttons, such as back and forward, have no engine number; Translate turns them
        // into plain mouse moves.
        default:
            return std::nullopt;
    }
}

int SdlButton(int engineButton) {
    switch (engineButton) {
        case 1:
            return SDL_BUTTON_RIGHT;
        case 2:
            return SDL_BUTTON_MIDDLE;
        default:
            return SDL_BUTTON_LEFT;
    }
}

}  // namespace

void SdlEventTranslator::SetScreen(ScreenSize pixels, ScreenSize window) {
    pixels_ = pixels;
    // A window size without area would leave nothing to scale by; using the pixel size makes the
    // scale 1.
    window_ = window.width > 0 && window.height > 0 ? window : pixels;
}

bool SdlEventTranslator::TakeResized() {
    bool resized = resized_;
    resized_ = false;
    return resized;
}

Vector2 SdlEventTranslator::ToScreen(float windowX, float windowY) const {
    // With 1280x720 units over 2560x1440 pixels the scale is 2, and window unit (0, 0), the top
    // left, becomes (1, 1439) in bottom-up pixels.
    const float scaleX = window_.width > 0 ? static_cast<float>(pixels_.width) / window_.width : 1.0f;
    const float scaleY = window_.height > 0 ? static_cast<float>(pixels_.height) / window_.height : 1.0f;
    // Whole window units name a pixel; the point is its centre.
    return {(windowX + 0.5f) * scaleX, static_cast<float>(pixels_.height) - (windowY + 0.5f) * scaleY};
}

Vector2 SdlEventTranslator::NormalisedToScreen(float x, float y) const {
    return {x * static_cast<float>(pixels_.width), (1.0f - y) * static_cast<float>(pixels_.height)};
}

Vector2 SdlEventTranslator::ToWindow(Vector2 screen) const {
    const float scaleX = window_.width > 0 ? static_cast<float>(pixels_.width) / window_.width : 1.0f;
    const float scaleY = window_.height > 0 ? static_cast<float>(pixels_.height) / window_.height : 1.0f;
    // Undoes ToScreen. Rounding down drops the half unit it added: at scale 2 and 1440 pixels
    // high, (1, 1439) gives 0.5 and 0.5, so unit (0, 0).
    return {std::floor(screen.x / scaleX),
            std::floor((static_cast<float>(pixels_.height) - screen.y) / scaleY)};
}

bool SdlEventTranslator::ToSdl(const InputEvent& event, SDL_Event& sdl) const {
    // The zeroed fields count: a repeat of 0 and a mouse id that is not SDL's touch mouse let
    // Translate accept the event.
    sdl = {};
    // A negative time means none and goes out as stamp 0, which EventTime turns back into -1. A
    // time of 0.25 becomes 250 ticks after the start.
    const uint32_t timestamp =
        event.time < 0.0 ? 0u : startTicks_ + static_cast<uint32_t>(std::floor(event.time * 1000.0));
    const Vector2 window = ToWindow(event.position);
    const int x = static_cast<int>(window.x);
    const int y = static_cast<int>(window.y);
    const auto finger = [&](uint32_t type) {
        sdl.type = type;
        sdl.tfinger.timestamp = timestamp;
        sdl.tfinger.touchId = 1;
        // Goes in as a device finger number, so Translate maps it again: a lone finger 3 comes out
        // as id 0.
        sdl.tfinger.fingerId = event.fingerId;
        sdl.tfinger.x = pixels_.width > 0 ? event.position.x / static_cast<float>(pixels_.width) : 0.0f;
        sdl.tfinger.y =
            pixels_.height > 0 ? 1.0f - event.position.y / static_cast<float>(pixels_.height) : 0.0f;
        sdl.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
        return true;
    };
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            const int scancode = SdlKeyMap::ToScancode(event.key);
            if (scancode == SDL_SCANCODE_UNKNOWN)
                return false;
            const bool down = event.kind == InputEvent::Kind::KeyDown;
            sdl.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            sdl.key.timestamp = timestamp;
            sdl.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            sdl.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
            sdl.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
            return true;
        }
        case InputEvent::Kind::MouseMove:
            sdl.type = SDL_MOUSEMOTION;
            sdl.motion.timestamp = timestamp;
            sdl.motion.x = x;
            sdl.motion.y = y;
            return true;
        case InputEvent::Kind::MouseButtonDown:
        case InputEvent::Kind::MouseButtonUp: {
            const bool down = event.kind == InputEvent::Kind::MouseButtonDown;
            sdl.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            sdl.button.timestamp = timestamp;
            sdl.button.button = static_cast<uint8_t>(SdlButton(event.button));
            sdl.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            sdl.button.clicks = 1;
            sdl.button.x = x;
            sdl.button.y = y;
            return true;
        }
        case InputEvent::Kind::MouseWheel:
            sdl.type = SDL_MOUSEWHEEL;
            sdl.wheel.timestamp = timestamp;
            sdl.wheel.x = static_cast<int>(event.scroll.x);
            sdl.wheel.y = static_cast<int>(event.scroll.y);
            sdl.wheel.preciseX = event.scroll.x;
            sdl.wheel.preciseY = event.scroll.y;
            sdl.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            sdl.wheel.mouseX = x;
            sdl.wheel.mouseY = y;
            return true;
        case InputEvent::Kind::TouchBegan:
            return finger(SDL_FINGERDOWN);
        case InputEvent::Kind::TouchMoved:
            return finger(SDL_FINGERMOTION);
        case InputEvent::Kind::TouchEnded:
            return finger(SDL_FINGERUP);
        case InputEvent::Kind::TouchCanceled:
            // The finger events used here are down, motion and up, with none for a cancel, so
            // nothing is built and the result is false.
            break;
    }
    return false;
}

double SdlEventTranslator::EventTime(uint32_t timestamp) const {
    if (timestamp == 0)
        return -1.0;
    // Whole milliseconds: the middle of the one the event fell in. The difference wraps with the
    // 32-bit tick count; an event from before the clock started reads as its start.
    const auto since = static_cast<int32_t>(timestamp - startTicks_);
    // With a start of 4294967290 and a stamp of 4 the wrapped difference is 10, which gives 0.0105
    // s.
    return since < 0 ? 0.0 : (static_cast<double>(since) + 0.5) / 1000.0;
}

void SdlEventTranslator::Translate(const SDL_Event& event, InputState& input,
                                   std::vector<ApplicationEvent>& events) {
    const double time = EventTime(event.common.timestamp);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL repeat its key down; the engine gets the first press alone.
            if (event.key.repeat != 0)
                return;
            KeyCode key = SdlKeyMap::FromScancode(event.key.keysym.scancode);
            if (key == KeyCode::None)
                return;
            input.Apply(
                (event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key)).At(time));
            return;
        }
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events under this id. They are dropped because
            // the same touch arrives as a finger event.
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            input.Apply(InputEvent::MouseMove(
                            ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)))
                            .At(time));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID)
                return;
            std::optional<int> button = EngineButton(event.button.button);
            Vector2 position =
                ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (!button) {
                input.Apply(InputEvent::MouseMove(position).At(time));
                return;
            }
            input.Apply((event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseButtonDown(*button, position)
                                                           : InputEvent::MouseButtonUp(*button, position))
                            .At(time));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            // A flipped wheel reports its amounts reversed, as with natural scrolling; -1 turns
            // them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const Vector2 position =
                ToScreen(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
            input.Apply(
                InputEvent::MouseWheel(position, {event.wheel.preciseX * flip, event.wheel.preciseY * flip})
                    .At(time));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateTouch(event, input, time);
            return;
        case SDL_TEXTINPUT:
            text_ += event.text.text;
            return;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event, events);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            // inBackground_ and minimised_ are separate reasons to pause. Each way back looks at
            // the other one, so a minimised window whose app comes to the foreground stays paused
            // until it is restored.
            inBackground_ = true;
            CancelTouches(input);
            SetPaused(true, events);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            inBackground_ = false;
            SetPaused(minimised_, events);
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quitRequested_ = true;
            return;
        default:
            return;
    }
}

void SdlEventTranslator::TranslateTouch(const SDL_Event& event, InputState& input, double time) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    Vector2 position = NormalisedToScreen(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) {
        input.Apply(InputEvent::TouchBegan(fingers_.Acquire(finger.fingerId), position).At(time));
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        // A finger not in the map, such as one dropped by CancelTouches, is ignored until it
        // touches down again.
        if (std::optional<int> id = fingers_.Find(finger.fingerId))
            input.Apply(InputEvent::TouchMoved(*id, position).At(time));
        return;
    }
    if (std::optional<int> id = fingers_.Release(finger.fingerId))
        input.Apply(InputEvent::TouchEnded(*id, position).At(time));
}

void SdlEventTranslator::CancelTouches(InputState& input) {
    int held[16];
    size_t count = 0;
    // Ids are copied out first, so the touches are not walked while Apply changes the input state.
    // Touches already ended or cancelled are skipped, so none ends twice.
    for (const Touch& touch : input.Touches()) {
        bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (!lifted && count < std::size(held))
            held[count++] = touch.fingerId;
    }
    for (size_t i = 0; i < count; ++i)
        input.Apply(InputEvent::TouchCanceled(held[i]));
    // Device fingers still down are forgotten too; their later moves and lifts find no id and
    // produce nothing.
    fingers_.Clear();
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_Event& event, std::vector<ApplicationEvent>& events) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The pixel size follows in whole numbers, multiplied before dividing: 2560x1440
            // pixels on a 1280x720 window become 3200x1800 when it grows to 1600x900.
            ScreenSize window{event.window.data1, event.window.data2};
            if (window.width <= 0 || window.height <= 0 || window == window_)
                return;
            // Keep the pixel density until the owner reads the drawable size.
            pixels_ = {pixels_.width * window.width / window_.width,
                       pixels_.height * window.height / window_.height};
            window_ = window;
            // The pixel size above is an estimate; the flag has the owner read the real one after
            // TakeResized.
            resized_ = true;
            return;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true, events);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false, events);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            SetPaused(true, events);
            return;
        case SDL_WINDOWEVENT_CLOSE:
            // The game's one window: closing it quits, whatever SDL's quit-on-last-window hint says.
            quitRequested_ = true;
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            SetPaused(inBackground_, events);
            return;
        default:
            return;
    }
}

void SdlEventTranslator::SetPaused(bool paused, std::vector<ApplicationEvent>& events) {
    // Minimising and going to the background can both ask for a pause; the game hears of changes
    // alone.
    if (paused == paused_)
        return;
    paused_ = paused;
    events.push_back({ApplicationEvent::Kind::Pause, paused});
}

void SdlEventTranslator::SetFocused(bool focused, std::vector<ApplicationEvent>& events) {
    if (focused_ == focused)
        return;
    focused_ = focused;
    events.push_back({ApplicationEvent::Kind::Focus, focused});
}

}  // namespace engine
