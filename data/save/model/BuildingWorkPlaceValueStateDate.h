#pragma once

#include <optional>

#include "data/save/model/EquipageValueStateData.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/SaveTime.h"
#include "data/save/model/eCDState.h"
#include "engine/text/JsonField.h"

// A one-slot workplace.
struct BuildingWorkPlaceValueStateDate {
    // Product being made; -1 none.
    int ProductID = -1;
    ItemValueStateData Reward;
    eCDState CDState = eCDState::Idle;
    engine::DateTime MakeStartTime = SaveTime::Min();
    engine::DateTime MakeEndTime = SaveTime::Min();
    // Equipment handed out instead of an item; absent when none.
    std::optional<EquipageValueStateData> EquStateData;

    bool operator==(const BuildingWorkPlaceValueStateDate&) const = default;

    BRIM_JSON_FIELDS(BuildingWorkPlaceValueStateDate, ProductID, Reward, CDState, MakeStartTime, MakeEndTime,
                     EquStateData)
};
