#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"

namespace engine {

namespace detail {

// Keeps the function object (and so a lambda's captures) alive for as long as its task runs.
template <typename TaskType, typename Producer>
TaskType KeepProducerAlive(Producer producer) {
    co_return co_await producer();
}

// A task that is cancelled before it ran any code.
template <typename TaskType>
TaskType AlreadyCancelled() {
    co_await std::suspend_never{};
    throw TaskCancelled();
}

}  // namespace detail

// Starts producer() and binds the task to the owner: once the owner died, the task stops at its
// next resumption point and never runs its code again. A capturing lambda is safe here. For an
// owner that is already dead nothing runs and the task is cancelled.
//   RunOwned(Lifetime().Ref(), [this]() -> Task<> { co_await Delay(500); Close(); }).Forget();
template <typename Producer>
auto RunOwned(LifetimeRef owner, Producer producer) -> decltype(producer()) {
    using TaskType = decltype(producer());
    if (!owner.Alive())
        return detail::AlreadyCancelled<TaskType>();
    return detail::KeepProducerAlive<TaskType>(std::move(producer)).BindTo(std::move(owner));
}

}  // namespace engine
