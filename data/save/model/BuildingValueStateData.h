#pragma once

#include "data/save/model/BuildingCampfireValueStateData.h"
#include "data/save/model/BuildingLookoutValueStateData.h"
#include "data/save/model/BuildingMakeValueValueStateData.h"
#include "data/save/model/BuildingWorkPlaceValueStateDate.h"
#include "data/save/model/SaveTime.h"
#include "data/save/model/eBuildingState.h"
#include "data/save/model/eBuilding_SubState.h"
#include "engine/text/JsonField.h"

// One building site of an island and what it holds.
struct BuildingValueStateData {
    int ID = 0;
    int Level = 0;
    eBuildingState State = eBuildingState::Idle;
    eBuilding_SubState SubState = eBuilding_SubState::None;
    // Character working on it; -1 none.
    int CharID = -1;
    // Upgrade row in progress; -1 none.
    int UpgradeID = -1;
    BuildingMakeValueValueStateData BuildingMakeStateData;
    BuildingCampfireValueStateData BuildingCampfireStateData;
    BuildingLookoutValueStateData BuildingLookoutStateData;
    BuildingWorkPlaceValueStateDate BuildingWorkPlaceStateDate;
    engine::DateTime StartTime = SaveTime::Min();
    engine::DateTime EndTime = SaveTime::Min();
    int TotalSec = 0;

    BuildingValueStateData() = default;
    explicit BuildingValueStateData(int id) : ID(id) {}

    // A deep copy: records are values, so nothing is shared with this one.
    BuildingValueStateData Clone() const { return *this; }

    bool operator==(const BuildingValueStateData&) const = default;

    BRIM_JSON_FIELDS(BuildingValueStateData, ID, Level, State, SubState, CharID, UpgradeID,
                     BuildingMakeStateData, BuildingCampfireStateData, BuildingLookoutStateData,
                     BuildingWorkPlaceStateDate, StartTime, EndTime, TotalSec)
};
