/*
 * Takes one backend through startup, a fixed order of work per frame, and shutdown. A non-null
 * backend_ is what counts as running: Init sets it once the backend has started, and Shutdown
 * clears it near the end, so callbacks made on the way still find the engine. Run looks for a quit
 * request before each frame and leaves the loop without shutting down; that is left to the caller
 * or the destructor.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/BehaviourRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/SceneManager.h"

namespace engine {

Engine::~Engine() {
    if (Running())
        Shutdown();
}

bool Engine::Init(std::unique_ptr<Backend> backend) {
    if (current_ != nullptr) {
        Log::Error("Engine::Init: an engine is already running");
        return false;
    }
    if (backend == nullptr || !backend->Start()) {
        Log::Warning("Engine::Init: the backend did not start");
        return false;
    }
    backend_ = std::move(backend);
    current_ = this;
    MainThread::BindToCurrentThread();
    ScreenSize screen = backend_->Screen();
    Platform::SetScreen(screen.width, screen.height);
    applicationEvents_.reserve(8);
    // The clock and the step count restart together because RunFixedSteps compares them: a step
    // count left from an earlier run would hold back steps until the new clock caught up.
    fixedClock_ = 0.0;
    framesRun_ = 0;
    fixedStepsRun_ = 0;
    return true;
}

void Engine::PollInput() {
    Input::BeginFrame();
    applicationEvents_.clear();
    // Comes ahead of Poll, since an event handed to the backend after it could show up in the next
    // frame at the earliest.
    if (Input::ThroughDevice())
        Input::DeliverDue([this](const InputEvent& event) { return backend_->Deliver(event); });
    backend_->Poll(Input::State(), applicationEvents_);
    Input::ApplyInjected();
    ScreenSize screen = backend_->Screen();
    if (screen.width != Platform::ScreenWidth() || screen.height != Platform::ScreenHeight()) {
        Platform::SetScreen(screen.width, screen.height);
    }
    for (const ApplicationEvent& event : applicationEvents_) {
        if (event.kind == ApplicationEvent::Kind::Pause) {
            BehaviourRegistry::BroadcastPause(event.value);
        } else {
            BehaviourRegistry::BroadcastFocus(event.value);
        }
    }
}

void Engine::RunFixedSteps() {
    // Steps are counted from the total scaled time so rounding never loses or adds one.
    const double step = Time::FixedDeltaTime();
    if (step <= 0.0)
        return;
    fixedClock_ += Time::DeltaTime();
    // The small addend absorbs division error: 0.1 s at a step of 0.02 s may come out just under 5
    // and still has to give 5 steps. The remainder stays in fixedClock_ for later frames.
    auto due = static_cast<long long>(std::floor(fixedClock_ / step + 1e-6));
    while (fixedStepsRun_ < due) {
        ++fixedStepsRun_;
        BehaviourRegistry::RunFixedUpdates();
        FrameHooks::Run(FramePhase::FixedStep);
    }
}

void Engine::RunFrame() {
    if (!Running())
        return;
    // A negative delta becomes 0. With the default cap, a stall of 0.25 s advances the frame by
    // 0.1 s, while the measured 0.25 is passed along separately.
    const double measured = std::max(backend_->NextFrameDelta(), 0.0);
    Time::BeginFrame(std::min(measured, maxDeltaTime_), backend_->RealtimeSinceStartup(), measured);
    MainThread::RunPending();
    PollInput();
    FrameHooks::Run(FramePhase::Input);
    RunFixedSteps();
    // Runs after the fixed steps, so a behaviour enabled in FixedUpdate starts in this frame,
    // while one that starts here gets its first FixedUpdate in a later frame.
    BehaviourRegistry::RunStarts();
    BehaviourRegistry::RunUpdates();
    FrameHooks::Run(FramePhase::Update);
    FrameHooks::Run(FramePhase::Tasks);
    FrameHooks::Run(FramePhase::Tweens);
    BehaviourRegistry::RunLateUpdates();
    FrameHooks::Run(FramePhase::LateUpdate);
    FrameHooks::Run(FramePhase::Render);
    backend_->Present();
    FrameHooks::Run(FramePhase::EndOfFrame);
    ObjectDestroyer::FlushDeferred();
    SceneManager::ApplyPendingLoad();
    ObjectDestroyer::FreeDestroyed();
    ++framesRun_;
}

long long Engine::Run(long long maxFrames) {
    long long frames = 0;
    while (Running() && (maxFrames <= 0 || frames < maxFrames)) {
        if (Platform::QuitRequested() || backend_->QuitRequested()) {
            if (!quitGuard_ || quitGuard_())
                break;
            // Both sources are cleared, or the refused request would be put to the guard again
            // before the next frame.
            Platform::ClearQuit();
            backend_->ClearQuitRequest();
        }
        RunFrame();
        ++frames;
    }
    return frames;
}

void Engine::Shutdown() {
    if (!Running())
        return;
    BehaviourRegistry::BroadcastQuit();
    // Objects go before BehaviourRegistry::Reset and before the backend stops, so OnDisable and
    // OnDestroy run while the engine still counts as running.
    SceneManager::DestroyAllObjects();
    ObjectDestroyer::Reset();
    FrameHooks::RunResetHooks();
    BehaviourRegistry::Reset();
    Input::Reset();
    backend_->Stop();
    backend_.reset();
    current_ = nullptr;
}

}  // namespace engine
