/*
 * Passes building records to and from the save, and finds the highest level of a building type by
 * walking the island's layout and looking up the records of the matching sites.
 */
#include "island/base/building/BuildingManagerBase.h"

#include <algorithm>

#include "data/save/SaveDataSystem.h"
#include "island/base/work/IslandRecords.h"

BuildingValueStateData& BuildingManagerBase::GetBuildingValueStateData(int mapID, int buildingID) {
    return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
}

void BuildingManagerBase::SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
    SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
}

int BuildingManagerBase::GetBuildingNowMaxLevel(int mapID, int buildingType) {
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return 0;
    int level = 0;
    for (const auto& [id, site] : layout->BuildingSettings) {
        if (site.BuildingType != buildingType)
            continue;
        // A site without a record is passed over: records at levels 2 and 4 beside one such site
        // give 4.
        if (const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, site.ID))
            level = std::max(level, building->Level);
    }
    return level;
}
