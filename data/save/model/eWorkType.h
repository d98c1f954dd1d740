#pragma once

// What a character is working at; stored as its number.
enum class eWorkType : int {
    None = 0,
    AreaExplore = 1,
    BuildingUpgrade = 2,
    Festival = 3,
    HuntArea = 4,
    MissionPoint = 5,
};
