#pragma once

#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

// Keeps the function object (and so a lambda's captures) alive for as long as its task runs.
template <typename TaskType, typename Producer>
TaskType KeepProducerAlive(Producer producer) {
    co_return co_await producer();
}

}  // namespace detail

// Starts producer() and binds the task to the owner: once the owner died, the task stops at its
// next resumption point and never runs its code again. A capturing lambda is safe here.
//   RunOwned(Lifetime().Ref(), [this]() -> Task<> { co_await Delay(500); Close(); }).Forget();
template <typename Producer>
auto RunOwned(LifetimeRef owner, Producer producer) -> decltype(producer()) {
    using TaskType = decltype(producer());
    return detail::KeepProducerAlive<TaskType>(std::move(producer)).BindTo(std::move(owner));
}

}  // namespace engine
