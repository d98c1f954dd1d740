/*
 * Holds the saved state of one island as a single value: a few numbers, keyed collections of
 * records and one embedded festival record. The collections hold the records themselves, so
 * comparing two islands compares everything down to the single mission or item stack.
 */
#pragma once

#include <string>

#include "data/save/model/AreaValueStateData.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/DramaRandomValueStateData.h"
#include "data/save/model/EquipageValueStateData.h"
#include "data/save/model/FestivalValueStateData.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/ResearchValueStateData.h"
#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"
#include "engine/text/OrderedDictionary.h"

// One island of the player.
struct MapValueStateData {
    int ID = 0;
    int Level = 1;
    int Exp = 0;
    // Starts at the earliest time, so an island without an entry time sorts before any real one.
    engine::DateTime EnterMapTime = SaveTime::Min();
    engine::OrderedDictionary<int, AreaValueStateData> AreaStateDatas;
    // Key: building site of the layout.
    engine::OrderedDictionary<int, BuildingValueStateData> BuildingStateDatas;
    // Key: mission key (see the key formats below).
    engine::OrderedDictionary<std::string, MissionValueStateData> MissionStateDatas;
    engine::OrderedDictionary<int, ResearchValueStateData> ResearchStateData;
    engine::OrderedDictionary<std::string, DramaRandomValueStateData> DramaRandomStateDatas;
    // Embedded rather than optional, so code tests its ID for 0 instead of testing for presence.
    FestivalValueStateData FestivalStateData;
    // Island-bound items.
    engine::OrderedDictionary<int, ItemValueStateData> ItemStateDatas;
    // Key: equipment instance id.
    engine::OrderedDictionary<std::string, EquipageValueStateData> EquipageStateDatas;
    int MainStoryProgress = 0;

    MapValueStateData() = default;
    // Sets the id alone; the island starts at level 1 with empty collections, and seeding has to
    // fill them.
    explicit MapValueStateData(int id) : ID(id) {}

    // The default comparison needs an operator== in each member's type.
    bool operator==(const MapValueStateData&) const = default;

    // A new member has to be named here too; the comparison picks it up by itself, this list does
    // not.
    BRIM_JSON_FIELDS(MapValueStateData, ID, Level, Exp, EnterMapTime, AreaStateDatas, BuildingStateDatas,
                     MissionStateDatas, ResearchStateData, DramaRandomStateDatas, FestivalStateData,
                     ItemStateDatas, EquipageStateDatas, MainStoryProgress)
};
