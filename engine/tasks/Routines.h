#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tasks/Task.h"

namespace engine {

// Who runs a routine: its lifetime ends the routine, its key groups the routines that
// StopAll(key) ends. A behaviour passes {its lifetime, this}.
struct RoutineOwner {
    LifetimeRef lifetime = LifetimeRef::Forever();
    const void* key = nullptr;
};

// Frame-stepped coroutines with a cancellable handle. A routine's first step runs inside Start;
// it then resumes wherever it awaits (NextFrame, Delay, ...). It ends when it returns, when it
// is stopped, or at its next resumption point after its owner died. An exception that ends a
// routine is logged.
class Routines {
public:
    // Starts producer() (a function returning Task<void>); the function object lives as long as
    // the routine, so a capturing lambda is safe.
    // An owner that is already dead starts nothing and gets an empty handle.
    template <typename Producer>
    static RoutineHandle Start(RoutineOwner owner, Producer producer) {
        if (!owner.lifetime.Alive())
            return RoutineHandle();
        return Adopt(owner, detail::KeepProducerAlive<Task<void>>(std::move(producer)));
    }
    // Takes over a task that was already started.
    static RoutineHandle Adopt(RoutineOwner owner, Task<void> task);

    static void Stop(RoutineHandle handle);
    // Stops every running routine started with this key.
    static void StopAll(const void* key);
    static bool IsRunning(RoutineHandle handle);
    static size_t RunningCount(const void* key);
    static size_t RunningCount();
};

}  // namespace engine
