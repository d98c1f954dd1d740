#pragma once

#include "engine/base/FrameHooks.h"

// State of a registry beside its service slots (hooks, lookups, events) that an engine reset empties.
template <typename State>
State& ResettableSlots() {
    static State state;
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { state = State{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}
