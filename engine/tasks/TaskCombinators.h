#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tasks/DelayKind.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

// Suspends until the first of several tasks finishes, or until a timeout (when one is given).
class RaceAwaiter {
public:
    RaceAwaiter(std::vector<std::shared_ptr<TaskControl>> tasks, double timeoutSeconds, DelayKind clock)
        : tasks_(std::move(tasks)), timeoutSeconds_(timeoutSeconds), clock_(clock) {}
    RaceAwaiter(RaceAwaiter&& other) noexcept
        : tasks_(std::move(other.tasks_)),
          timeoutSeconds_(other.timeoutSeconds_),
          clock_(other.clock_),
          awaiter_(std::exchange(other.awaiter_, nullptr)) {}
    RaceAwaiter(const RaceAwaiter&) = delete;
    RaceAwaiter& operator=(const RaceAwaiter&) = delete;
    RaceAwaiter& operator=(RaceAwaiter&&) = delete;
    ~RaceAwaiter() { Detach(); }

    bool await_ready() const {
        for (const auto& task : tasks_) {
            if (task->Finished())
                return true;
        }
        return tasks_.empty() && timeoutSeconds_ < 0.0;
    }

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        const auto& self = handle.promise().Control();
        for (const auto& task : tasks_) {
            if (task->continuation)
                throw std::logic_error("the task is already awaited");
        }
        awaiter_ = self.get();
        for (const auto& task : tasks_)
            task->continuation = {awaiter_, awaiter_->suspendSeq};
        if (timeoutSeconds_ >= 0.0)
            TaskRuntime::WaitSeconds(self, timeoutSeconds_, clock_);
        return true;
    }

    void await_resume() { Detach(); }

private:
    void Detach() {
        if (!awaiter_)
            return;
        for (const auto& task : tasks_) {
            if (task->continuation.control == awaiter_)
                task->continuation = {};
        }
        awaiter_ = nullptr;
    }

    std::vector<std::shared_ptr<TaskControl>> tasks_;
    double timeoutSeconds_;
    DelayKind clock_;
    TaskControl* awaiter_ = nullptr;
};

// Finishes once every task finished; fails as soon as one of them fails (the first in order).
Task<void> WaitAllFinished(std::vector<std::shared_ptr<TaskControl>> tasks);
// The index of the first task to finish.
Task<size_t> WaitAnyFinished(std::vector<std::shared_ptr<TaskControl>> tasks);

template <typename T>
using ResultOrMonostate = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
ResultOrMonostate<T> TakeResult(Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        task.Result();
        return {};
    } else {
        return std::move(task).Result();
    }
}

// Built outside the coroutines: GCC 12 mishandles braced lists inside them.
template <typename... Ts>
std::vector<std::shared_ptr<TaskControl>> ControlsOfEach(const Task<Ts>&... tasks) {
    std::vector<std::shared_ptr<TaskControl>> controls;
    controls.reserve(sizeof...(Ts));
    (controls.push_back(tasks.Control()), ...);
    return controls;
}

template <typename T>
Task<std::optional<T>> WithTimeoutValue(Task<T> task, double seconds, DelayKind clock) {
    if (!task.IsCompleted())
        co_await RaceAwaiter(ControlsOfEach(task), seconds, clock);
    if (!task.IsCompleted()) {
        task = Task<T>();  // cancels the abandoned task
        co_return std::nullopt;
    }
    co_return std::move(task).Result();
}

inline Task<bool> WithTimeoutVoid(Task<void> task, double seconds, DelayKind clock) {
    if (!task.IsCompleted())
        co_await RaceAwaiter(ControlsOfEach(task), seconds, clock);
    if (!task.IsCompleted()) {
        task = Task<void>();
        co_return false;
    }
    task.Result();
    co_return true;
}

template <typename T>
std::vector<std::shared_ptr<TaskControl>> ControlsOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskControl>> controls;
    controls.reserve(tasks.size());
    for (const auto& task : tasks) {
        if (!task.Valid())
            throw std::logic_error("an empty task was given");
        controls.push_back(task.Control());
    }
    return controls;
}

}  // namespace detail

// Finished tasks, for code paths that have their answer at once (local modes, caches).
template <typename T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}
inline Task<void> CompletedTask() {
    co_return;
}

// Waits for the task at most `seconds` of frame time (scaled by default, so the timeout stands
// still at time scale 0). Gives the task's value, or nullopt on timeout; the abandoned task is
// cancelled. A failure of the task is thrown to the awaiter.
template <typename T>
Task<std::optional<T>> WithTimeout(Task<T> task, double seconds, DelayKind clock = DelayKind::Scaled) {
    return detail::WithTimeoutValue(std::move(task), seconds, clock);
}
// For a task without value: true when it finished in time.
inline Task<bool> WithTimeout(Task<void> task, double seconds, DelayKind clock = DelayKind::Scaled) {
    return detail::WithTimeoutVoid(std::move(task), seconds, clock);
}

// Waits for every task; the values in the order given. The first failure (in order, as soon as
// it happens) is thrown and the other tasks are cancelled.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::WaitAllFinished(detail::ControlsOf(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks)
        results.push_back(std::move(task).Result());
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    co_await detail::WaitAllFinished(detail::ControlsOf(tasks));
}

// Tasks of different types; a task without value gives std::monostate.
template <typename... Ts>
Task<std::tuple<detail::ResultOrMonostate<Ts>...>> WhenAll(Task<Ts>... tasks) {
    co_await detail::WaitAllFinished(detail::ControlsOfEach(tasks...));
    co_return std::tuple<detail::ResultOrMonostate<Ts>...>{detail::TakeResult(tasks)...};
}

template <typename T>
struct WhenAnyResult {
    size_t index = 0;
    T value;
};

// Waits for the first task to finish and gives its index and value (or throws its failure); the
// other tasks are cancelled.
template <typename T>
Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
    size_t index = co_await detail::WaitAnyFinished(detail::ControlsOf(tasks));
    co_return WhenAnyResult<T>{index, std::move(tasks[index]).Result()};
}

inline Task<size_t> WhenAny(std::vector<Task<void>> tasks) {
    size_t index = co_await detail::WaitAnyFinished(detail::ControlsOf(tasks));
    tasks[index].Result();
    co_return index;
}

}  // namespace engine
