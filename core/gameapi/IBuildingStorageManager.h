#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct EquipageValueStateData;
struct ItemValueStateData;

// The storage family's reads of the save.
class IBuildingStorageManager_Getter {
public:
    virtual ~IBuildingStorageManager_Getter() = default;
    // The island's item record, created with 0 when missing.
    virtual ItemValueStateData& GetMapItemValueStateData(int mapID, int itemID) = 0;
    // A copy of the island's piece, an empty one of that id when missing; creates nothing.
    virtual EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) = 0;
};

// Selling stored items and equipment pieces for money (the storage building).
class IBuildingStorageManager {
public:
    virtual ~IBuildingStorageManager() = default;

    virtual IBuildingStorageManager_Getter& BuildingStorageManager_Getter() = 0;
    // Sells sellCount pieces of an island item of kind 1 or 2; refused for a count below 1 or above
    // what is held, and for other kinds.
    virtual engine::Task<ServerAPIResult> SellItem(int mapID, int itemID, int sellCount,
                                                   bool isRepeatApi) = 0;
    // Sells one piece of the island; refused while a character wears it.
    virtual engine::Task<ServerAPIResult> SellEquipage(int mapID, std::string equipageID,
                                                       bool isRepeatApi) = 0;
};
