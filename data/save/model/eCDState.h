#pragma once

// State of a countdown timer; stored as its number.
enum class eCDState : int {
    None = 0,
    Idle = 1,
    CoolDown = 2,
    Finish = 3,
};
