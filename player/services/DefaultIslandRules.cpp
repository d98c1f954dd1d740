/*
 * Answers area times and building lookups from the live save, while the area unlock step only
 * logs.
 */
#include "player/services/DefaultIslandRules.h"

#include "core/services/defaults/DefaultServiceLog.h"
#include "data/save/SaveDataSystem.h"

void DefaultIslandRules::MathArea(int /*mapID*/) {
    LogDefaultService("AreaManager.MathArea");
}

int DefaultIslandRules::GetExploreRemainSecond(int mapID, int areaID) {
    const AreaValueStateData& area = SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID);
    // Whole seconds, cut toward zero: 90.9 left gives 90, and an end 2.5 seconds ago gives -2.
    return static_cast<int>((area.EndTime - engine::DateTime::UtcNow()).Ticks() /
                            engine::TimeSpan::TicksPerSecond);
}

BuildingValueStateData& DefaultIslandRules::GetBuildingValueStateData(int mapID, int buildingID) {
    return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
}
