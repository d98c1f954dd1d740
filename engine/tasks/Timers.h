#pragma once

#include <cstddef>
#include <functional>

#include "engine/base/Disposable.h"
#include "engine/base/Lifetime.h"
#include "engine/tasks/DelayKind.h"

namespace engine {

// Callback timers run in the Tasks phase of the frame. Each returns a Disposable: disposing (or
// destroying) it stops the timer; so does the owner's death. Time counts from the frame after
// the one the timer was made in.
class Timers {
public:
    // Calls the action once, after `seconds` of frame time.
    [[nodiscard]] static Disposable After(double seconds, std::function<void()> action,
                                          DelayKind clock = DelayKind::Scaled,
                                          LifetimeRef owner = LifetimeRef::Forever());
    // Calls the action once per frame, from the next frame on.
    [[nodiscard]] static Disposable EveryFrame(std::function<void()> action,
                                               LifetimeRef owner = LifetimeRef::Forever());
    // Calls the action each time another `seconds` of frame time passed, at most once per frame.
    [[nodiscard]] static Disposable Interval(double seconds, std::function<void()> action,
                                             DelayKind clock = DelayKind::Scaled,
                                             LifetimeRef owner = LifetimeRef::Forever());

    static size_t ActiveCount();
};

}  // namespace engine
