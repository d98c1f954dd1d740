#pragma once

#include "engine/text/JsonField.h"

// How often the player has been rewarded with an item.
struct ItemInfoStateData {
    int ID = 0;
    int RewardTimes = 0;

    bool operator==(const ItemInfoStateData&) const = default;

    BRIM_JSON_FIELDS(ItemInfoStateData, ID, RewardTimes)
};
