/*
 * Connects each co_await in a task to the control record that the runtime keeps for that task.
 * GetAwaiter finds the awaiter behind an awaited object, and TrackedAwaiter forwards the awaiter
 * calls to it while updating the suspended flag and suspension counter. A cancel request seen at
 * suspension sends the coroutine to destruction instead of starting the wait.
 */
#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskControl.h"
#include "engine/tasks/TaskRuntime.h"

namespace engine::detail {

template <typename Awaitable>
decltype(auto) GetAwaiter(Awaitable&& awaitable) {
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
        return std::forward<Awaitable>(awaitable).operator co_await();
    } else {
        // This yields a reference to the caller's object, not a copy, so that object must outlive
        // the use of the result.
        return std::forward<Awaitable>(awaitable);
    }
}

// Wraps every awaiter of a task so the runtime knows when the task's code is running and
// which suspension a wait belongs to.
template <typename Inner>
class TrackedAwaiter {
public:
    TrackedAwaiter(Inner&& inner, TaskControl* control)
        : inner_(std::forward<Inner>(inner)), control_(control) {}

    bool await_ready() { return inner_.await_ready(); }

    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) {
        // The bookkeeping precedes the inner call because the inner awaiter may resume the
        // coroutine elsewhere before that call returns.
        control_->suspended = true;
        ++control_->suspendSeq;
        if (control_->cancelRequested) {
            // The inner awaiter never receives the handle here, so it cannot later resume a
            // destroyed coroutine.
            TaskRuntime::DestroyLater(*control_);
            return std::noop_coroutine();
        }
        using Result = decltype(inner_.await_suspend(handle));
        try {
            if constexpr (std::is_void_v<Result>) {
                inner_.await_suspend(handle);
                return std::noop_coroutine();
            } else if constexpr (std::is_same_v<Result, bool>) {
                if (inner_.await_suspend(handle))
                    return std::noop_coroutine();
                // False from the inner awaiter means no wait after all, so the same coroutine
                // continues at once.
                control_->suspended = false;
                return handle;
            } else {
                return inner_.await_suspend(handle);
            }
        } catch (...) {
            // An exception thrown here surfaces at the co_await inside the task, whose code is
            // therefore running again.
            control_->suspended = false;
            throw;
        }
    }

    decltype(auto) await_resume() {
        control_->suspended = false;
        return inner_.await_resume();
    }

private:
    Inner inner_;
    TaskControl* control_;
};

}  // namespace engine::detail
