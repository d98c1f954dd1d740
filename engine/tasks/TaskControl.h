#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/base/Lifetime.h"

namespace engine::detail {

enum class TaskStatus : uint8_t { Running, Succeeded, Faulted, Cancelled };

struct TaskControl;

// The coroutine that awaits a task, and which of its suspensions it is waiting in.
struct Continuation {
    TaskControl* control = nullptr;
    uint64_t suspendSeq = 0;
    explicit operator bool() const { return control != nullptr; }
};

// The shared state of one task. It outlives the coroutine frame so that waits, task objects and
// awaiters can tell that the frame is gone.
struct TaskControl : std::enable_shared_from_this<TaskControl> {
    std::coroutine_handle<> frame;  // null once the frame is destroyed
    TaskStatus status = TaskStatus::Running;
    bool suspended = false;        // false while its code runs
    bool detached = false;         // forgotten: the frame owns itself
    bool cancelRequested = false;  // never resumed again; destroyed at the next safe point
    bool hasOwner = false;
    uint64_t suspendSeq = 0;  // counts suspensions; a wait is valid for one of them only
    LifetimeRef owner;
    Continuation continuation;  // who awaits this task
    std::exception_ptr exception;

    bool Finished() const { return status != TaskStatus::Running; }
    // True when the frame sits in the suspension that a wait with this number was made for.
    bool WaitingIn(uint64_t seq) const {
        return frame && status == TaskStatus::Running && suspended && !cancelRequested && suspendSeq == seq;
    }
};

}  // namespace engine::detail
