#pragma once

// Upgrade state of a building; stored as its number.
enum class eBuildingState : int {
    None = 0,
    Idle = 1,
    Upgrading = 2,
    FinishUpgrade = 3,
};
