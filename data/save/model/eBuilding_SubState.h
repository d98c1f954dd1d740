#pragma once

// What a building is busy with; stored as its number.
enum class eBuilding_SubState : int {
    None = 0,
    Making = 1,
    WaitChallenge = 2,
    Festivaling = 3,
};
