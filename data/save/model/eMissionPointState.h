#pragma once

// State of a mission on the island map; stored as its number.
enum class eMissionPointState : int {
    None = 0,
    Idle = 1,
    Working = 2,
    Finish = 3,
    Hide = 4,
};
