#pragma once

#include "engine/base/Event.h"

// Player display settings kept in the preference store.
class PlayerSetting {
public:
    static bool TouchEffects();
    // Stores the flag and announces it, also when it did not change.
    static void SetTouchEffects(bool on);
    static engine::Event<>& TouchEffectsChangeEvent();
};
