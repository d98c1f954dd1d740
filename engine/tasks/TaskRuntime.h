#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/Lifetime.h"
#include "engine/tasks/DelayKind.h"
#include "engine/tasks/TaskControl.h"

namespace engine::detail {

// A condition polled once per frame by WaitUntil; an exception of the predicate ends the wait.
struct PolledCondition {
    std::function<bool()> predicate;
    std::exception_ptr error;
};

// Schedules every task resumption. Runs in the Tasks and EndOfFrame phases of the frame; its hooks
// are added on first use. Not for game code: use the awaitables, Task, Routines and Timers.
class TaskRuntime {
public:
    using ControlPtr = std::shared_ptr<TaskControl>;

    // Waits for the frame's current suspension.
    static void WaitNextFrame(const ControlPtr& control);
    static void WaitEndOfFrame(const ControlPtr& control);
    static void WaitSeconds(const ControlPtr& control, double seconds, DelayKind clock);
    static void WaitFrames(const ControlPtr& control, int64_t frames);
    static void WaitUntil(const ControlPtr& control, PolledCondition* condition);

    // Resumes the task if it still waits in that suspension and its owners live.
    static void Resume(const ControlPtr& control, uint64_t suspendSeq);

    // The task never resumes again. A suspended frame is destroyed now when `immediate`,
    // otherwise (or when its code is running) at the next safe point.
    static void Cancel(TaskControl& control, bool immediate);
    static void DestroyLater(TaskControl& control);
    // The task object let go of the frame.
    static void Release(TaskControl& control);
    static void Forget(TaskControl& control);
    static void Bind(TaskControl& control, LifetimeRef owner);
    // Called from the task's final suspension; queues the awaiter and returns a no-op coroutine.
    static std::coroutine_handle<> OnFinished(TaskControl& control) noexcept;

    // Runs cancellations and resumptions that waited for a safe point.
    static void Pump();
    static void EnsureHooks();
    // Drops every pending wait and destroys every forgotten task.
    static void Reset();

    static size_t PendingWaitCount();
    static size_t ForgottenTaskCount();
};

}  // namespace engine::detail
