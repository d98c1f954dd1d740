#include "missions/services/MissionRules.h"

#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/MissionProgressRules.h"
#include "missions/points/MissionPointSystem.h"

std::vector<IMissionRules::MissionPointPlace> MissionRules::MissionPointsToPlace(int mapID) {
    std::vector<MissionPointPlace> places;
    if (!LocalSaveDataSystem::Enable_MissionPoint())
        return places;
    const MapData* layout = IslandRecords::Layout(mapID);
    for (const MissionValueStateData* mission : MissionPointSystem::SavedMissionPoints(mapID)) {
        const AreaPointSetting* place =
            layout != nullptr ? layout->AreaPointSettings.Find(mission->AreaPID) : nullptr;
        if (place == nullptr) {
            engine::Log::Warning("MissionPointSystem: mission point " + mission->ID + " stands on place " +
                                 std::to_string(mission->AreaPID) + ", which island " +
                                 std::to_string(mapID) + " does not have; it is not placed");
            continue;
        }
        places.push_back(MissionPointPlace{mission->ID, place->Pos});
    }
    return places;
}

void MissionRules::SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) {
    MissionProgressRules::SPPointSet(data, enable, isClear);
}

void MissionRules::ShowSPPointSet(MissionProgressLocalData& data) {
    MissionProgressRules::ShowSPPointSet(data);
}

void MissionRules::SetRewardItems(MissionProgressLocalData& data) {
    MissionProgressRules::SetRewardItems(data);
}
