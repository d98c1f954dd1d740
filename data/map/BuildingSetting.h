/*
 * Holds one building site as plain data, read from JSON by member name, together with the building
 * constants.
 */
#pragma once

#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"

// A building site of an island.
struct BuildingSetting {
    // BuildingType is a plain int in the JSON, so layout documents contain these numbers.
    // Renumbering a constant would change the type of sites already laid out.
    static constexpr int Type_House = 0;
    static constexpr int Type_Campfire = 1;
    static constexpr int Type_MeetingPlace = 2;
    static constexpr int Type_Storage = 3;
    static constexpr int Type_Farmland = 4;
    static constexpr int Type_Barn = 5;
    static constexpr int Type_Lookout = 6;
    static constexpr int Type_WorkPlace = 7;
    static constexpr int Type_MachineWorkPlace = 8;
    static constexpr int Type_KitchenPlus = 9;
    static constexpr int Type_Institute = 10;
    static constexpr int Type_PlayGround = 11;

    static constexpr int Make_MinSpace = 3;
    static constexpr int Make_MaxSpace = 8;
    static constexpr int Make_AddSpace_Start_CostGem = 20;
    static constexpr int Make_AddSpace_Add_CostGem = 20;
    static constexpr int Make_Skip_PerSecond = 600;
    static constexpr int Campfire_QuestCount = 4;
    static constexpr int Campfire_QuestMaxNeedItem = 4;
    static constexpr int Campfire_QuestMaxNeedItemCount = 10;
    static constexpr int Campfire_RefreshCostGem = 10;
    static constexpr int Srorage_MaxElelemtCount = 99;
    static constexpr int Storage_Level_AddSize = 10;
    static constexpr int Storage_BaseSize = 40;

    // 0 counts as not given: MapData::Parse then fills in the site's dictionary key, so a site
    // stored under 3 without an ID gets 3.
    int ID = 0;
    int AreaID = 0;
    engine::Vector2 Pos{0.0f, 0.0f};
    // One of the Type_ constants.
    int BuildingType = Type_House;
    // Visual variant of the building sprite.
    int BuildingStyle = 0;

    BRIM_JSON_FIELDS(BuildingSetting, ID, AreaID, Pos, BuildingType, BuildingStyle)
};
