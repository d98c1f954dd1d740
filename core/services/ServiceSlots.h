#pragma once

#include <memory>

#include "engine/base/FrameHooks.h"

// Helpers of the service registries (slots filled at start-up, defaults otherwise).

// The slot's service, or a fresh Default put in the slot when it is empty.
template <typename Default, typename Interface>
std::shared_ptr<Interface> SlotOrDefault(std::shared_ptr<Interface>& slot) {
    if (!slot)
        slot = std::make_shared<Default>();
    return slot;
}

// One registry's slots; an engine reset empties them, so every default comes back.
template <typename Slots>
Slots& ResettableSlots() {
    static Slots slots;
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { slots = Slots{}; });
        return true;
    }();
    (void)resetRegistered;
    return slots;
}
