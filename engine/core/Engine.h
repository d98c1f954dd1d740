#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

// The frame loop. One engine runs at a time (the object model, scenes and input are process-wide).
// Each frame, in order:
//   Time::BeginFrame (backend delta, at most MaxDeltaTime, and as measured) → MainThread::RunPending →
//   input poll (backend, then injected test input; pause/focus reach behaviours) → hooks Input → fixed steps
//   of Time::FixedDeltaTime over scaled time (FixedUpdate, then hooks FixedStep, per step) → Start of
//   behaviours enabled so far → Update → hooks Update, Tasks, Tweens → LateUpdate → hooks LateUpdate →
//   hooks Render → backend Present → hooks EndOfFrame → deferred destroys → pending scene load.
class Engine {
public:
    Engine() = default;
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // False (and an error in the log) when another engine runs or the backend does not start.
    bool Init(std::unique_ptr<Backend> backend);
    void RunFrame();
    // Runs frames until Platform::Quit or the backend's quit request (as the quit guard allows) or
    // `maxFrames` frames (0 = no limit). Returns the number of frames run.
    long long Run(long long maxFrames = 0);
    // Asked at each quit request while frames run: true lets the loop end; false keeps it running, the
    // request heard (whoever holds the quit asks again with Platform::Quit once it may end). None: every
    // request ends the loop.
    void SetQuitGuard(std::function<bool()> guard) { quitGuard_ = std::move(guard); }
    // OnApplicationQuit to every behaviour, destroys every object (OnDisable, OnDestroy), runs the
    // frame reset hooks and stops the backend.
    void Shutdown();

    bool Running() const { return backend_ != nullptr; }
    Backend& GetBackend() const { return *backend_; }
    // Caps the frame delta (long stalls do not turn into a burst of fixed steps).
    void SetMaxDeltaTime(double seconds) { maxDeltaTime_ = seconds; }
    double MaxDeltaTime() const { return maxDeltaTime_; }
    long long FramesRun() const { return framesRun_; }
    // Fixed steps run so far.
    long long FixedStepsRun() const { return fixedStepsRun_; }

    // The engine that runs now, or null.
    static Engine* Current() { return current_; }

private:
    void PollInput();
    void RunFixedSteps();

    std::unique_ptr<Backend> backend_;
    std::function<bool()> quitGuard_;
    std::vector<ApplicationEvent> applicationEvents_;
    double maxDeltaTime_ = 0.1;
    double fixedClock_ = 0.0;
    long long framesRun_ = 0;
    long long fixedStepsRun_ = 0;
    static inline Engine* current_ = nullptr;
};

}  // namespace engine
