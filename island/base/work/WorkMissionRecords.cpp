/*
 * Builds mission records from table rows and stores them by map. Each Create method looks up its
 * row, lets Timed fill the common fields, the search point and the times, then saves the record
 * under the id it was built with and returns it. A missing row does not stop this: the cost and
 * the search point fall back to defaults.
 */
#include "island/base/work/WorkMissionRecords.h"

#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "island/base/work/IslandRecords.h"

namespace {

MissionValueStateData Timed(std::string id, int mapID, int CharID, eWorkType kind, int target, int cost,
                            int searchPointID, int totalSecond) {
    MissionValueStateData mission(std::move(id));
    mission.CharID = CharID;
    mission.WorkType = kind;
    mission.MapID = mapID;
    mission.TargetID = target;
    mission.PathID = engine::Random::Range(0, WorkMissionRecords::PathCount);
    mission.CostSta = cost;
    // Fills both PointDatas and Reward of the mission, so it has to run before the record is
    // stored.
    WorkMissionRecords::AddSearchPointWorkingData(searchPointID, mission);
    // One reading of the clock serves both ends, so EndTime lies totalSecond after StartTime with
    // no drift between them.
    const engine::DateTime now = engine::DateTime::UtcNow();
    mission.StartTime = now;
    mission.EndTime = now.AddSeconds(totalSecond);
    mission.TotalSec = totalSecond;
    return mission;
}

}  // namespace

std::vector<ItemValueStateData> WorkMissionRecords::SearchPointReward(int searchPointID) {
    const SearchPointData* row = TableManager::SearchPointTable.GetData(searchPointID);
    if (row == nullptr) {
        engine::Log::Warning("WorkMissionRecords: no search point " + std::to_string(searchPointID));
        return {};
    }
    // An item id or a largest count of 0 or below means no reward; AddSearchPointWorkingData still
    // adds the point, with empty RewardItems.
    if (row->Item_Id1 <= 0 || row->Item_Countmax1 < 1)
        return {};
    return {ItemValueStateData(row->Item_Id1, row->Item_Countmax1)};
}

SearchPointWorkingData& WorkMissionRecords::AddSearchPointWorkingData(int searchPointID,
                                                                      MissionValueStateData& m) {
    SearchPointWorkingData point(searchPointID);
    point.RewardItems = SearchPointReward(searchPointID);
    // The items are copied into the mission before point is moved from in the next statement.
    m.Reward.insert(m.Reward.end(), point.RewardItems.begin(), point.RewardItems.end());
    m.PointDatas.push_back(std::move(point));
    // The reference points into the vector, so adding another point to the same mission can
    // invalidate it.
    return m.PointDatas.back();
}

MissionValueStateData WorkMissionRecords::CreateAreaExploreMission(int mapID, int areaID, int CharID,
                                                                   int totalSecond) {
    const AreaSetting* area = IslandRecords::FindAreaSetting(mapID, areaID);
    const std::string id = IslandRecords::AreaExploreMissionID(mapID, areaID);
    MissionValueStateData mission =
        Timed(id, mapID, CharID, eWorkType::AreaExplore, areaID, area != nullptr ? area->CostStamina : 0,
              area != nullptr ? area->SearchPointID : AreaSetting::DefaultSearchPointID, totalSecond);
    SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, mission);
    return mission;
}

MissionValueStateData WorkMissionRecords::CreateBuildingUpgradeMission(int mapID, int buildingID,
                                                                       int buildingType, int level,
                                                                       int CharID, int totalSecond) {
    // Each lookup depends on the one before: map, type and level give the building row's id, that
    // row gives Upgradeid, and this gives the upgrade row. A miss at any step leaves upgrade null.
    const std::optional<int> row =
        TableManager::BuildingTable.GetID_Map_Type_Level(mapID, buildingType, level);
    const BuildingData* building = row ? TableManager::BuildingTable.GetData(*row) : nullptr;
    const BuildingUpgradeData* upgrade =
        building != nullptr ? TableManager::BuildingUpgradeTable.GetData(building->Upgradeid) : nullptr;
    const std::string id = IslandRecords::BuildingUpgradeMissionID(mapID, buildingID);
    // An upgrade row with Level 3 gives search point 200003; without a row the cost is 0 and the
    // point is 200000.
    MissionValueStateData mission =
        Timed(id, mapID, CharID, eWorkType::BuildingUpgrade, buildingID,
              upgrade != nullptr ? upgrade->Cost_Stamina : 0,
              UpgradeSearchPointBase + (upgrade != nullptr ? upgrade->Level : 0), totalSecond);
    SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, mission);
    return mission;
}
