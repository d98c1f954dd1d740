/*
 * Keeps its own copies of a mission's record and hunting area setting, filled by Read on
 * construction and again after a start.
 */
#include "screens/character/SavedMissionMarker.h"

#include <utility>

#include "data/map/MapDataSystem.h"
#include "island/base/work/IslandRecords.h"
#include "missions/api/MissionsGameAPI.h"

namespace {

::HuntAreaSetting LayoutHunt(int mapID, int huntID) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
    const ::HuntAreaSetting* found = layout != nullptr ? layout->HuntAreaSetting.Find(huntID) : nullptr;
    // An unknown map or area yields a default setting, so callers get a value and never a null.
    return found != nullptr ? *found : ::HuntAreaSetting{};
}

}  // namespace

SavedMissionMarker::SavedMissionMarker(int mapID, int huntAreaID)
    : kind_(Kind::HuntArea), mapID_(mapID), huntAreaID_(huntAreaID) {
    Read();
}

SavedMissionMarker::SavedMissionMarker(Kind kind, int mapID, std::string missionID)
    : kind_(kind), mapID_(mapID), missionID_(std::move(missionID)) {
    Read();
}

void SavedMissionMarker::Read() {
    if (kind_ == Kind::HuntArea) {
        setting_ = LayoutHunt(mapID_, huntAreaID_);
        record_ = MissionsGameAPI::HuntAreaManager()->HuntAreaManager_Getter().GetMissionValueStateData(
            mapID_, huntAreaID_);
        return;
    }
    // When no record is found, record_ keeps its earlier contents.
    if (const ::MissionValueStateData* found = IslandRecords::FindMission(mapID_, missionID_))
        record_ = *found;
    // Has to follow the record lookup, because the area's id comes from the record.
    setting_ = LayoutHunt(mapID_, record_.HuntID);
}
