#pragma once

// A character attribute (favoured by a hunting area).
enum class eCharacterAttributeType : int {
    None = -1,
    Stamina = 0,
    Strength = 1,
    Agile = 2,
    Collect = 3,
    Spirituality = 4,
    All = 5,
};
