#pragma once

#include <functional>

namespace engine {

// The stages of one frame, in the order the frame loop runs them.
enum class FramePhase {
    Input,       // backend input read; pointer and UI events are dispatched here
    FixedStep,   // once per fixed 0.02 s step: physics triggers, fixed updates
    Update,      // after behaviours' updates
    Tasks,       // resumed tasks, delays, timers, per-frame subscriptions
    Tweens,      // tween updates
    LateUpdate,  // after behaviours' late updates
    Render,      // drawing
    EndOfFrame,  // end-of-frame waits
};

inline constexpr int FramePhaseCount = 8;

// Lets engine modules run in a stage of the frame without the frame loop knowing them.
// Hooks of one phase run in the order they were added.
class FrameHooks {
public:
    using Hook = std::function<void()>;
    static int Add(FramePhase phase, Hook hook);
    static void Remove(int id);
    static void Run(FramePhase phase);

    // Reset hooks run when the engine shuts down or a test fixture boots it anew: modules drop
    // their running state (tasks, tweens, timers) so nothing leaks into the next run.
    static int AddResetHook(Hook hook);
    static void RunResetHooks();
};

}  // namespace engine
