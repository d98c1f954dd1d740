#pragma once

#include <cstdint>

// Stamina before and after one change, with the maximum, for the recovery-window bookkeeping.
struct CharacterMathStaminaResult {
    int32_t MaxStamina = 0;
    int32_t OldStamina = 0;
    int32_t NewStamina = 0;
};
