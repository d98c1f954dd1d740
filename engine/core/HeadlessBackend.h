#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

// No window, no device: every frame lasts the same fixed time (1/60 s unless set) and the clock is
// the sum of the frames' times, so runs repeat exactly. Frames may also vary: with a jitter each
// lasts the fixed time plus a uniform offset within plus or minus the jitter (never below 0), drawn
// from a seeded sequence, so a varying run repeats exactly too. Tests feed input through
// Input::Inject and pause/focus through SendPause/SendFocus; both arrive in the next frame.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameDelta = 1.0 / 60.0, ScreenSize screen = {1920, 1080});

    void SetFrameDelta(double seconds) { frameDelta_ = seconds < 0.0 ? 0.0 : seconds; }
    double FrameDelta() const { return frameDelta_; }
    void SetFrameJitter(double seconds, uint32_t seed = 1);
    double FrameJitter() const { return jitter_; }
    void SetScreen(ScreenSize screen) { screen_ = screen; }
    void SendPause(bool paused) { pendingEvents_.push_back({ApplicationEvent::Kind::Pause, paused}); }
    void SendFocus(bool focused) { pendingEvents_.push_back({ApplicationEvent::Kind::Focus, focused}); }
    void RequestQuit() { quitRequested_ = true; }
    // Runs at Present; the render module draws into an off-screen surface here.
    void SetPresentHandler(std::function<void()> handler) { presentHandler_ = std::move(handler); }
    long long PresentCount() const { return presentCount_; }

    std::string_view Name() const override { return "headless"; }
    double NextFrameDelta() override;
    double RealtimeSinceStartup() const override { return realtime_; }
    void Poll(InputState& input, std::vector<ApplicationEvent>& events) override;
    void Present() override;
    bool QuitRequested() const override { return quitRequested_; }
    void ClearQuitRequest() override { quitRequested_ = false; }
    ScreenSize Screen() const override { return screen_; }

private:
    double frameDelta_;
    double jitter_ = 0.0;
    uint64_t jitterState_ = 1;
    double realtime_ = 0.0;
    ScreenSize screen_;
    bool quitRequested_ = false;
    long long presentCount_ = 0;
    std::vector<ApplicationEvent> pendingEvents_;
    std::function<void()> presentHandler_;
};

}  // namespace engine
