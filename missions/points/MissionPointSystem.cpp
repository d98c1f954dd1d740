/*
 * Builds island missions from table rows and random draws, and adds up the items a finished
 * mission pays. RefreshMissionPoint drives the generated ones: it drops the idle missions, then
 * has CreateMissionPoint fill hunting areas that hold no open mission, and saves the results. The
 * game-task and activity-task builders share TaskMission and hand the mission back unsaved, while
 * CreateFestivalMission saves its own. Rewards are rolled when a mission is built and stored in
 * it, so the totals at the end of the file mostly copy stored lists; only the white stones of a
 * cleared special point are worked out at payment.
 */
#include "missions/points/MissionPointSystem.h"

#include <algorithm>
#include <cmath>

#include "core/util/CommonMethod.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "island/base/area/AreaManager.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkMissionRecords.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "missions/points/AreaPointSystem.h"
#include "player/character/CharacterManager.h"
#include "player/services/PlayerServices.h"

namespace {

const SearchPointData* PointRow(int id) {
    return TableManager::SearchPointTable.GetData(id);
}

int RandomPath() {
    return engine::Random::Range(0, 6);
}

// The first hunting area of the island lying in the area; 0 when none does.
int HuntAreaOf(int mapID, int areaID) {
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return 0;
    for (const auto& [id, hunt] : layout->HuntAreaSetting) {
        if (hunt.AreaID == areaID)
            return id;
    }
    return 0;
}

// Shared by game and activity tasks, whose rows have the same field names. The mission takes the
// task's own Id, which is what later lets IsTaskID tell it from a generated mission.
template <typename Row>
MissionValueStateData TaskMission(int mapID, int areaID, const Row& task) {
    MissionValueStateData m(task.Id);
    m.MapID = mapID;
    m.AreaPID = areaID;
    m.HuntID = HuntAreaOf(mapID, areaID);
    m.WorkType = eWorkType::MissionPoint;
    m.State = eMissionPointState::Hide;
    m.PathID = RandomPath();
    m.CostSta = task.Coststamina;
    m.Attribute = task.Attributevalue;
    const int n = static_cast<int>(task.Pointidlist.size());
    // Stores the points in reverse table order: a Pointidlist of A, B, C becomes C, B, A in
    // PointDatas. The loops below index PointDatas, so they must allow for the reversal whenever
    // they go back to the table.
    for (int k = n - 1; k >= 0; --k)
        m.PointDatas.emplace_back(task.Pointidlist[static_cast<size_t>(k)]);
    // The item and count lists are read in pairs, stopping at the shorter one. A pair with an id
    // or count of zero or less is an empty slot and adds nothing.
    for (size_t j = 0; j < task.Itemidlist.size() && j < task.Itemcountlist.size(); ++j) {
        if (task.Itemidlist[j] > 0 && task.Itemcountlist[j] > 0)
            m.ExtraReward.emplace_back(task.Itemidlist[j], task.Itemcountlist[j]);
    }
    for (int i = 0; i < n; ++i) {
        SearchPointWorkingData& point = m.PointDatas[static_cast<size_t>(i)];
        // isLast is true for the final stored point, which is the first id of the table's list.
        MissionPointSystem::MathRewardItem(point.ID, i == n - 1, point.RewardItems);
    }
    // Reward is a flat copy of the points' rolled items, so it has to be filled after the rolls
    // above. The totals below pay from the points, not from this list.
    for (const SearchPointWorkingData& point : m.PointDatas)
        m.Reward.insert(m.Reward.end(), point.RewardItems.begin(), point.RewardItems.end());
    // Turns the stored index back into the table's index for the challenge. With three points,
    // stored index 0 asks for table index 2 and stored index 2 asks for table index 0.
    for (int i = 0; i < n; ++i)
        m.PointDatas[static_cast<size_t>(i)].MusicChallengeData =
            MusicChallengeDataManager::CreationChallengeData_Task(task, n - 1 - i);
    return m;
}

// Appends the special point's items, then white stones by the Rare of its table row; a missing row
// counts as Rare 0. SPPointData is dereferenced unchecked, so callers must test that it is set
// first.
void AppendSPRewards(const MissionValueStateData& m, std::vector<ItemValueStateData>& items) {
    const SearchPointWorkingData& sp = *m.SPPointData;
    items.insert(items.end(), sp.RewardItems.begin(), sp.RewardItems.end());
    const SearchPointData* row = PointRow(sp.ID);
    const int white = MusicChallengeDataManager::GetRewardValue(row != nullptr ? row->Rare : 0);
    if (white > 0)
        items.emplace_back(MissionPointSystem::WhiteStoneID, white);
}

}  // namespace

// One constant instance serves the whole class. LookoutLevel is passed as a function pointer, so
// the draw can ask for the lookout without depending on this class.
const SearchPointDraw& MissionPointSystem::Draw() {
    static constexpr SearchPointDraw draw({.MapLevelAdd = MapLevelAdd,
                                           .BuildingLookoutLevelAdd = BuildingLookoutLevelAdd,
                                           .BaseCombineValue = BaseCombineValue,
                                           .RewardCountMultiplier = 2,
                                           .Owner = "MissionPointSystem",
                                           .LookoutLevel = &MissionPointSystem::LookoutLevel});
    return draw;
}

int MissionPointSystem::LookoutLevel(int mapID) {
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return 0;
    for (const auto& [id, site] : layout->BuildingSettings) {
        // The first lookout site in the layout decides the result, and later ones are not looked
        // at. A site with no saved building gets the level of a default-constructed record rather
        // than the 0 of an island without a site.
        if (site.BuildingType != LookoutBuildingType)
            continue;
        const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, id);
        return building != nullptr ? building->Level : BuildingValueStateData().Level;
    }
    return 0;
}

bool MissionPointSystem::IsAttributeEnough(int CharID, int attributeType, int attributeValue) {
    // Values outside 0 to 4, such as the -1 that marks an unused requirement, count as met. This
    // test also keeps the cast below within the enum values used here.
    if (attributeType < 0 || attributeType > 4)
        return true;
    return CharacterManager::GetAttribute(CharID, static_cast<eCharacterAttributeType>(attributeType)) >=
           attributeValue;
}

// Judges the rows by one character's attributes, where the other overload uses island and lookout
// levels. Both requirements of a row must be met.
std::vector<int> MissionPointSystem::GetSearchPointPool(const HuntAreaSetting& hunt, int CharID,
                                                        bool doReapeat) {
    return SearchPointDraw::Pool(
        hunt,
        [&](const SearchPointData& row) {
            return IsAttributeEnough(CharID, row.Attribute1, row.Attribute1_Value) &&
                   IsAttributeEnough(CharID, row.Attribute2, row.Attribute2_Value);
        },
        doReapeat);
}

// Reads the rarity from the point's challenge, so the challenge must be set before the call.
// Without one the rarity is 0. The item is returned even if its count comes out as 0.
ItemValueStateData MissionPointSystem::GetDailyTasksRewardItems(const SearchPointWorkingData& point) {
    const int rare = point.MusicChallengeData ? point.MusicChallengeData->Rare : 0;
    return ItemValueStateData(WhiteStoneID, MusicChallengeDataManager::GetRewardValue(rare));
}

int MissionPointSystem::SortRequirement(const SearchPointData& point) {
    if (point.Attribute1 != -1 && point.Attribute2 != -1) {
        // A point with two requirements ranks above one with a single requirement of the same
        // size. Values 8 and 12 give 12 * 1.2 = 14.4, rounded up to 15, so the point sorts after a
        // single requirement of 14.
        const float larger = static_cast<float>(std::max(point.Attribute1_Value, point.Attribute2_Value));
        return static_cast<int>(std::ceil(larger * Sort2AttributeValueBase));
    }
    return point.Attribute1_Value;
}

bool MissionPointSystem::GoesAfter(const SearchPointData& p, const SearchPointData& q) {
    // A treasure point goes after a point of another type whatever the requirements, which makes
    // it the one CreateMissionPoint keeps.
    return p.Type == SearchPointTable::TypeTreasure || SortRequirement(p) > SortRequirement(q);
}

// Rolls several candidate points but keeps one: after sorting, the last candidate stays, which is
// a treasure if one was drawn and otherwise the most demanding. A higher DefaultMissionCount
// therefore means better odds of a hard or treasure point, not a longer mission. The mission is
// returned unsaved.
MissionValueStateData MissionPointSystem::CreateMissionPoint(int mapID, int huntAreaID,
                                                             const std::string& missionID, int SongId) {
    MissionValueStateData m(missionID);
    m.MapID = mapID;
    m.HuntID = huntAreaID;
    m.WorkType = eWorkType::MissionPoint;
    m.PathID = RandomPath();
    const MapData* layout = IslandRecords::Layout(mapID);
    const HuntAreaSetting* hunt = layout != nullptr ? layout->HuntAreaSetting.Find(huntAreaID) : nullptr;
    // An unknown hunting area gives a mission with no points, stamina cost or place.
    // RefreshMissionPoint takes its ids from the layout, so it does not reach this branch.
    if (hunt == nullptr) {
        engine::Log::Warning("MissionPointSystem: island " + std::to_string(mapID) + " has no hunting area " +
                             std::to_string(huntAreaID));
        return m;
    }
    m.CostSta = PlayerServices::Missions()->MissionPointCostStamina(*hunt);
    const int mapLevel = SearchPointDraw::MapLevel(mapID);
    const int lookout = LookoutLevel(mapID);
    for (int i = 0; i < hunt->DefaultMissionCount; ++i)
        m.PointDatas.emplace_back(RandomSearchPointID(*hunt, mapLevel, lookout, 0));
    // Fewer than one point in the layout still gives the mission its one point.
    if (m.PointDatas.empty())
        m.PointDatas.emplace_back(RandomSearchPointID(*hunt, mapLevel, lookout, 0));
    // Stands in for a point whose id has no table row. It is static because rowOf returns a
    // reference that must outlive the lambda call.
    static const SearchPointData missing;
    const auto rowOf = [](const SearchPointWorkingData& point) -> const SearchPointData& {
        const SearchPointData* row = PointRow(point.ID);
        return row != nullptr ? *row : missing;
    };
    CommonMethod::SortList(m.PointDatas,
                           [&](const SearchPointWorkingData& left, const SearchPointWorkingData& right) {
                               return GoesAfter(rowOf(left), rowOf(right));
                           });
    // The point is moved out before the list is cleared, since clear destroys the elements.
    SearchPointWorkingData kept = std::move(m.PointDatas.back());
    m.PointDatas.clear();
    MathRewardItem(kept.ID, true, kept.RewardItems);
    m.Reward = kept.RewardItems;
    // The challenge has to exist before the next line, because the white-stone bonus is read from
    // its rarity.
    kept.MusicChallengeData = MusicChallengeDataManager::CreationChallengeData_Hunt(rowOf(kept), SongId);
    m.ExtraReward.push_back(GetDailyTasksRewardItems(kept));
    m.PointDatas.push_back(std::move(kept));
    m.AreaPID = AreaPointSystem::GetEmptyAreaPointID(mapID, hunt->AreaID, eAreaPointType::MissionPoint);
    return m;
}

int MissionPointSystem::TargetCount(int unlockedAreas) {
    // A quarter of the areas is rounded up, then the base of 1 is added. Five areas give 1.25,
    // then 2, then 3; thirteen would give 5 and are held at LimitCeateCount, 4.
    const float product = static_cast<float>(unlockedAreas) * 0.25f;
    return std::min(LimitCeateCount, static_cast<int>(std::ceil(product)) + BaseCreateCount);
}

bool MissionPointSystem::IsTaskID(const std::string& id) {
    return TableManager::GameTaskTable.ContainsKey(id) || TableManager::ActivityTaskTable.ContainsKey(id);
}

// The result points into the map's own records, so it must not be used after missions are added to
// or removed from that map.
std::vector<const MissionValueStateData*> MissionPointSystem::SavedMissionPoints(int mapID) {
    std::vector<const MissionValueStateData*> points;
    const MapValueStateData* map = IslandRecords::FindMap(mapID);
    if (map == nullptr)
        return points;
    for (const auto& [id, mission] : map->MissionStateDatas) {
        if (mission.WorkType == eWorkType::MissionPoint && !IsTaskID(id))
            points.push_back(&mission);
    }
    return points;
}

// Replaces the idle missions and tops the island up to its target. Missions in another state stay
// and use up part of it: with five unlocked areas the target is 3, so one running mission leaves
// room for two new ones.
void MissionPointSystem::RefreshMissionPoint(int mapID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const int target = TargetCount(AreaManager::GetAreaUnlockCount(mapID));
    // Ids are copied out first and removed afterwards, because removal during the loop would pull
    // records from under the pointers being walked.
    std::vector<std::string> idle;
    std::vector<int> openHunts;
    for (const MissionValueStateData* mission : SavedMissionPoints(mapID)) {
        if (mission->State == eMissionPointState::Idle)
            idle.push_back(mission->ID);
        else
            openHunts.push_back(mission->HuntID);
    }
    for (const std::string& id : idle)
        save.Remove_MissionValueStateData(mapID, id);
    int open = static_cast<int>(openHunts.size());
    // The idle missions are already gone here, so an island at its target, or without a layout,
    // ends up with only its open ones.
    if (open >= target)
        return;
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return;
    std::vector<int> hunts;
    for (const auto& [id, hunt] : layout->HuntAreaSetting) {
        const AreaValueStateData* area = IslandRecords::FindArea(mapID, hunt.AreaID);
        if (area != nullptr && area->IsUnlock())
            hunts.push_back(id);
    }
    // Shuffling decides which unlocked hunting areas get a mission when there are more of them
    // than free places. With fewer, the island stays below its target.
    CommonMethod::RandomSort(hunts);
    const int64_t now = engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000;
    for (int huntID : hunts) {
        if (open >= target)
            break;
        // A hunting area holds one generated mission at a time. New ones need not be added to
        // openHunts, since the layout yields an area's id once.
        if (std::find(openHunts.begin(), openHunts.end(), huntID) != openHunts.end())
            continue;
        // The hunting area plus the time in seconds makes the key, and ids within one refresh
        // differ by area even though they share the time.
        const std::string id = "Mission_" + std::to_string(huntID) + "_" + std::to_string(now);
        save.Set_MissionValueStateData(mapID, id, CreateMissionPoint(mapID, huntID, id, -1));
        ++open;
    }
}

MissionValueStateData MissionPointSystem::CreateMissionPoint_GameTask(int mapID, int AreaID,
                                                                      const GameTaskData& task) {
    return TaskMission(mapID, AreaID, task);
}

MissionValueStateData MissionPointSystem::CreateMissionPoint_ActivityTask(int mapID,
                                                                          const ActivityTaskData& task) {
    MissionValueStateData m = TaskMission(mapID, task.Areaid, task);
    // Overwrites the area id that TaskMission put in AreaPID with a place picked for activity
    // tasks. A game task keeps the area id.
    m.AreaPID = AreaPointSystem::GetEmptyAreaPointID_ActivityTask(mapID, task.Areaid);
    return m;
}

void MissionPointSystem::CreateFestivalMission(int mapID, int festivalID, int CharID, int SongId,
                                               int Coststamina) {
    // The key carries no time, so a festival has one mission key per island. For festival 12 it is
    // Mission_12_Festival.
    const std::string id = "Mission_" + std::to_string(festivalID) + "_Festival";
    MissionValueStateData m(id);
    m.CharID = CharID;
    m.MapID = mapID;
    m.WorkType = eWorkType::Festival;
    m.TargetID = festivalID;
    m.PathID = RandomPath();
    m.CostSta = Coststamina;
    // point is a reference obtained from m, so its last use must come before m is moved into the
    // save below. The festival id also serves as the search point id.
    SearchPointWorkingData& point = WorkMissionRecords::AddSearchPointWorkingData(festivalID, m);
    static const SearchPointData missing;
    const SearchPointData* row = PointRow(festivalID);
    point.MusicChallengeData =
        MusicChallengeDataManager::CreationChallengeData_Festival(row != nullptr ? *row : missing, SongId);
    engine::Log::Message("Rare" + std::to_string(point.MusicChallengeData->Rare));
    engine::Log::Message("CondMode" + std::to_string(point.MusicChallengeData->CondMode));
    engine::Log::Message("DiffMode" + std::to_string(point.MusicChallengeData->DiffMode));
    engine::Log::Message("SongId" + std::to_string(point.MusicChallengeData->SongId));
    SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(m));
}

// Pays the first Progress points in stored order. The extra reward needs a clear with at most one
// point outstanding, or TasksFinish of 1: with three points and a clear, Progress 2 pays points 0
// and 1 plus the extra, while Progress 1 pays point 0 alone.
std::vector<ItemValueStateData> MissionPointSystem::GetTasksRewardItems(const MissionValueStateData& m,
                                                                        bool isClear) {
    std::vector<ItemValueStateData> items;
    const int count = static_cast<int>(m.PointDatas.size());
    for (int i = 0; i < count && i < m.Progress; ++i) {
        const auto& rewards = m.PointDatas[static_cast<size_t>(i)].RewardItems;
        items.insert(items.end(), rewards.begin(), rewards.end());
    }
    if ((isClear && m.Progress >= count - 1) || m.TasksFinish == 1)
        items.insert(items.end(), m.ExtraReward.begin(), m.ExtraReward.end());
    return items;
}

// Pays the points whatever the Progress, and the special point only when it was cleared.
// ExtraReward is not part of this total.
std::vector<ItemValueStateData> MissionPointSystem::GetHuntAreaRewardItems(const MissionValueStateData& m) {
    std::vector<ItemValueStateData> items;
    for (const SearchPointWorkingData& point : m.PointDatas)
        items.insert(items.end(), point.RewardItems.begin(), point.RewardItems.end());
    if (m.SPPointData && m.SPClear == 1)
        AppendSPRewards(m, items);
    return items;
}

std::vector<ItemValueStateData> MissionPointSystem::GetEndRewardItems(const MissionValueStateData& m,
                                                                      bool isClear) {
    std::vector<ItemValueStateData> items;
    for (const SearchPointWorkingData& point : m.PointDatas)
        items.insert(items.end(), point.RewardItems.begin(), point.RewardItems.end());
    if (m.SPPointData) {
        // SPClear selects the special point's share: 1 pays its items and white stones, -1 pays
        // just its first rolled item, and 0, the value MathSPPoint starts from, pays nothing.
        if (m.SPClear == -1 && !m.SPPointData->RewardItems.empty())
            items.push_back(m.SPPointData->RewardItems.front());
        else if (m.SPClear == 1)
            AppendSPRewards(m, items);
    }
    if (isClear)
        items.insert(items.end(), m.ExtraReward.begin(), m.ExtraReward.end());
    return items;
}
