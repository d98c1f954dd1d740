#pragma once

#include "data/save/model/BuildingValueStateData.h"

// The building queries both modes share. Stateless.
class BuildingManagerBase {
public:
    BuildingManagerBase() = delete;

    // The live record; the save creates a default one (Idle, no worker, no upgrade) when missing.
    static BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID);
    // Stores the record under its ID.
    static void SetBuildingValueStateData(int mapID, BuildingValueStateData record);
    // The highest level among the island's buildings of the kind; 0 when the island has none of the
    // kind or none of them has a record yet (nothing is created).
    static int GetBuildingNowMaxLevel(int mapID, int buildingType);
};
