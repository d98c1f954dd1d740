#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskControl.h"
#include "engine/tasks/TaskRuntime.h"
#include "engine/tasks/TrackedAwaiter.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

class TaskPromiseBase {
public:
    TaskPromiseBase() : control_(std::make_shared<TaskControl>()) {}

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            return TaskRuntime::OnFinished(*handle.promise().control_);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { control_->exception = std::current_exception(); }

    template <typename Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        using Inner = decltype(GetAwaiter(std::forward<Awaitable>(awaitable)));
        return TrackedAwaiter<Inner>(GetAwaiter(std::forward<Awaitable>(awaitable)), control_.get());
    }

    const std::shared_ptr<TaskControl>& Control() const { return control_; }

protected:
    std::shared_ptr<TaskControl> control_;
};

template <typename T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    template <typename Value>
    void return_value(Value&& value) {
        value_.emplace(std::forward<Value>(value));
    }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    void return_void() {}
};

// Checks a finished task and rethrows its failure or cancellation.
inline void ThrowIfNotSucceeded(const TaskControl& control) {
    if (control.status == TaskStatus::Faulted)
        std::rethrow_exception(control.exception);
    if (control.status == TaskStatus::Cancelled)
        throw TaskCancelled();
    if (control.status == TaskStatus::Running)
        throw std::logic_error("the task has not finished");
}

// Suspends the awaiting task until the awaited one finishes.
template <typename T, bool MoveResult>
class TaskAwaiter {
public:
    using Handle = std::coroutine_handle<TaskPromise<T>>;
    TaskAwaiter(Handle handle, std::shared_ptr<TaskControl> control)
        : handle_(handle), control_(std::move(control)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : handle_(other.handle_),
          control_(std::move(other.control_)),
          awaiter_(std::exchange(other.awaiter_, nullptr)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() { Detach(); }

    bool await_ready() const {
        if (!control_)
            throw std::logic_error("awaiting an empty task");
        return control_->Finished();
    }

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        if (control_->continuation)
            throw std::logic_error("the task is already awaited");
        awaiter_ = awaiting.promise().Control().get();
        control_->continuation = {awaiter_, awaiter_->suspendSeq};
        return true;
    }

    decltype(auto) await_resume() {
        Detach();
        ThrowIfNotSucceeded(*control_);
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (MoveResult) {
            return T(std::move(handle_.promise().Value()));
        } else {
            return static_cast<T&>(handle_.promise().Value());
        }
    }

private:
    void Detach() {
        if (awaiter_ && control_ && control_->continuation.control == awaiter_)
            control_->continuation = {};
        awaiter_ = nullptr;
    }

    Handle handle_;
    std::shared_ptr<TaskControl> control_;
    TaskControl* awaiter_ = nullptr;
};

}  // namespace detail

// A coroutine that starts at once: its first step runs inside the call, up to its first suspension.
// It resumes only on the main thread, from the frame's Tasks or EndOfFrame phase (or the main
// thread's posted actions), and may be awaited by one other task.
//
// Ownership: the Task object owns the running coroutine. Dropping an unfinished task cancels it:
// it is never resumed again and its frame is destroyed at once (or, when its own code is
// running, at its next suspension). Forget() lets it run on by itself; an exception nobody
// observed is then logged.
//
// Cancellation: awaiting a cancelled task, or reading its Result(), throws TaskCancelled. A task
// bound to an owner (BindTo) is cancelled at its next resumption point after the owner died,
// together with every task it awaits.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(other.handle_), control_(std::move(other.control_)) {
        other.handle_ = {};
    }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            handle_ = std::exchange(other.handle_, {});
            control_ = std::move(other.control_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    bool Valid() const { return control_ != nullptr; }
    // Finished in any way: with a result, with an exception, or cancelled.
    bool IsCompleted() const { return control_ && control_->Finished(); }
    bool IsSucceeded() const { return control_ && control_->status == detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return control_ && control_->status == detail::TaskStatus::Faulted; }
    bool IsCancelled() const { return control_ && control_->status == detail::TaskStatus::Cancelled; }

    // The result of a finished task; rethrows its exception, throws TaskCancelled when cancelled.
    decltype(auto) Result() & {
        CheckResult();
        if constexpr (!std::is_void_v<T>)
            return static_cast<T&>(handle_.promise().Value());
    }
    decltype(auto) Result() && {
        CheckResult();
        if constexpr (!std::is_void_v<T>)
            return T(std::move(handle_.promise().Value()));
    }

    // Lets the task run on by itself; an exception it ends with is logged as an error.
    void Forget() {
        if (!control_)
            return;
        detail::TaskRuntime::Forget(*control_);
        handle_ = {};
        control_.reset();
    }

    // Stops the task at its next resumption point once the owner died (see class comment).
    Task& BindTo(LifetimeRef owner) & {
        if (control_)
            detail::TaskRuntime::Bind(*control_, std::move(owner));
        return *this;
    }
    Task&& BindTo(LifetimeRef owner) && { return std::move(BindTo(std::move(owner))); }

    detail::TaskAwaiter<T, false> operator co_await() & { return {handle_, control_}; }
    detail::TaskAwaiter<T, true> operator co_await() && { return {handle_, control_}; }

    // For combinators of this module.
    const std::shared_ptr<detail::TaskControl>& Control() const { return control_; }

private:
    friend class detail::TaskPromise<T>;
    Task(Handle handle, std::shared_ptr<detail::TaskControl> control)
        : handle_(handle), control_(std::move(control)) {}

    void CheckResult() const {
        if (!control_)
            throw std::logic_error("reading the result of an empty task");
        detail::ThrowIfNotSucceeded(*control_);
    }
    void Drop() {
        if (control_)
            detail::TaskRuntime::Release(*control_);
        control_.reset();
        handle_ = {};
    }

    Handle handle_;
    std::shared_ptr<detail::TaskControl> control_;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    control_->frame = handle;
    return Task<T>(handle, control_);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    auto handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    control_->frame = handle;
    return Task<void>(handle, control_);
}

}  // namespace detail

}  // namespace engine
