/*
 * Keeps the slots in a vector whose positions carry meaning, so reordering entries changes both
 * equality and the JSON.
 */
#pragma once

#include <vector>

#include "data/save/model/CampfireQuestData.h"
#include "engine/text/JsonField.h"

// A campfire's order slots, in slot order.
struct BuildingCampfireValueStateData {
    std::vector<CampfireQuestData> CampfireQuestDatas;

    bool operator==(const BuildingCampfireValueStateData&) const = default;

    BRIM_JSON_FIELDS(BuildingCampfireValueStateData, CampfireQuestDatas)
};
