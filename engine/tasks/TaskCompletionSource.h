#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"

namespace engine {

// A result produced elsewhere (often on another thread) that tasks can await. SetResult and
// SetException may be called from any thread, once; the awaiting tasks are resumed on the main
// thread, through MainThread::Post. Copies share one result. Every call of Task() gives a new
// task, so several tasks may await the same result (T must then be copyable).
template <typename T = void>
class TaskCompletionSource {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    TaskCompletionSource() : state_(std::make_shared<State>()) {}

    template <typename... Args>
    bool SetResult(Args&&... args) {
        return Complete([&](State& state) { state.value.emplace(std::forward<Args>(args)...); });
    }
    bool SetException(std::exception_ptr error) {
        return Complete([&](State& state) { state.error = std::move(error); });
    }
    // Awaiting tasks get TaskCancelled.
    bool SetCancelled() { return SetException(std::make_exception_ptr(TaskCancelled())); }

    bool IsSet() const {
        std::lock_guard lock(state_->mutex);
        return state_->set;
    }

    ::engine::Task<T> Task() const { return Await(state_); }

private:
    struct Waiter {
        std::shared_ptr<detail::TaskControl> control;
        uint64_t suspendSeq = 0;
    };
    struct State {
        std::mutex mutex;
        bool set = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<Waiter> waiters;
    };

    class SetAwaiter {
    public:
        explicit SetAwaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool await_ready() {
            std::lock_guard lock(state_->mutex);
            return state_->set;
        }
        template <typename Promise>
        bool await_suspend(std::coroutine_handle<Promise> handle) {
            const auto& control = handle.promise().Control();
            std::lock_guard lock(state_->mutex);
            if (state_->set)
                return false;
            state_->waiters.push_back({control, control->suspendSeq});
            return true;
        }
        void await_resume() const {}

    private:
        std::shared_ptr<State> state_;
    };

    static ::engine::Task<T> Await(std::shared_ptr<State> state) {
        co_await SetAwaiter(state);
        std::lock_guard lock(state->mutex);
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }

    template <typename Store>
    bool Complete(Store store) {
        std::vector<Waiter> waiters;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->set)
                return false;
            store(*state_);
            state_->set = true;
            waiters.swap(state_->waiters);
        }
        if (!waiters.empty()) {
            MainThread::Post([waiters = std::move(waiters)] {
                for (const auto& waiter : waiters)
                    detail::TaskRuntime::Resume(waiter.control, waiter.suspendSeq);
            });
        }
        return true;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
