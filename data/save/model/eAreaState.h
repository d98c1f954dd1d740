#pragma once

// Exploration state of an island area; stored as its number.
enum class eAreaState : int {
    None = 0,
    Lock = 1,
    ReadyExplore = 2,
    Exploring = 3,
    FinishExplore = 4,
    Unlocking = 5,
    Unlock = 6,
};
