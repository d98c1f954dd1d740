/*
 * Holds the rules of a building upgrade, from start through waiting and pushes to the collect.
 * Three records describe a running upgrade and must agree: the building names its worker, the
 * worker's work names island and building, and a mission is kept under an ID made from the same
 * two. The Check methods test this and return a refusal; the applying methods dereference the
 * records untested, so they must follow a successful check with nothing changed in between. Both
 * collects end in PayOut, which pays the reward and dissolves the three records' link.
 */
#include "island/base/building/BuildingUpgradeRules.h"

#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkMissionRecords.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

// PlaceID is what leads from a character back to the building: the push and the song collect know
// just the character and find the building through it.
WorkValueStateData NewWork(int mapID, int buildingID, int CharID, int selectPropsID) {
    WorkValueStateData work =
        IslandRecords::NewWork(eWorkType::BuildingUpgrade, mapID, CharID, selectPropsID,
                               IslandRecords::BuildingUpgradeMissionID(mapID, buildingID));
    work.PlaceID = buildingID;
    return work;
}

// The check and the start both take their numbers from here, so the stamina and materials that
// were tested are worked out the same way as those that are taken.
EffectMathData StartNumbers(const BuildingUpgradeRules::UpgradeRows& rows, const WorkValueStateData& work) {
    EffectMathData data;
    EffectManager::BuildingUpgradeStart(rows.BuildingRowID, rows.NeedItems, work, data);
    return data;
}

// The record as it is, or the one the save would create for a building without one.
BuildingValueStateData RecordOrDefault(int mapID, int buildingID) {
    // The lookup does not create a record, so a check that ends in a refusal leaves no new
    // building in the save.
    if (const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, buildingID))
        return *building;
    BuildingValueStateData fresh(buildingID);
    return fresh;
}

// An upgrade whose time has passed stays Upgrading until CheckUpgradeFinish marks it, so both
// states count as holding one.
bool Running(const BuildingValueStateData& building) {
    return building.State == eBuildingState::Upgrading || building.State == eBuildingState::FinishUpgrade;
}

// Finds the upgrade a character works on and hands out its two records. After a success both
// pointers are set; after a refusal they may be null, so callers must not use them then.
ServerAPIResult CheckRunningWork(int CharID, const WorkValueStateData*& work,
                                 const BuildingValueStateData*& building) {
    if (ServerAPIResult kind = IslandRecords::CheckWorkOf(CharID, eWorkType::BuildingUpgrade);
        !kind.IsSuccess)
        return kind;
    // The work is dereferenced in the next line without a test, which relies on CheckWorkOf having
    // refused a character without a work of this type.
    work = IslandRecords::FindWork(CharID);
    building = IslandRecords::FindBuilding(work->MapID, work->PlaceID);
    // The link is tested in both directions: a building that now names another worker, or none,
    // does not count as this character's upgrade.
    if (building == nullptr || building->CharID != CharID || !Running(*building))
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) + " upgrades nothing");
    return ServerAPIResult::Success();
}

// Pays the reward, removes work and mission, and returns the building idle and one level higher.
// The work and mission arguments must be copies and not references into the save, because their
// save records are removed halfway while mission is still read. The building comes by value and is
// changed here before it is stored.
WorkFinishResult PayOut(int mapID, BuildingValueStateData building, const WorkValueStateData& work,
                        const MissionValueStateData& mission) {
    WorkFinishResult result;
    // Copied before the changes below, so the popup receives the old level and the worker.
    result.OldBuilding = building;
    result.Work = work;
    result.Mission = mission;
    // Kept aside because CharID is set to -1 below.
    const int worker = building.CharID;
    EffectMathData numbers;
    // Fills numbers, from which the experience for the worker is taken, so it has to run before
    // AddExp.
    EffectManager::DoEffectEnd(work, mission, numbers);
    CharacterManager::AddExp(worker, numbers.AddExp, result.AddExpResult);
    ItemManager::AddItems(work.MapID, mission.Reward, worker);
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Remove_WorkValueStateData(worker);
    save.Remove_MissionValueStateData(mission.MapID, mission.ID);
    building.CharID = -1;
    building.UpgradeID = -1;
    // Levels rise by one per collect: a building started at level 3 is stored at 4, and the next
    // start looks up the rows of level 4.
    building.Level += 1;
    building.State = eBuildingState::Idle;
    PlayerMissionCounters::CountWork(PlayerMissionCounters::Work_BuildingUpgrade);
    // The counter receives the new level. Without a setting the type is unknown, so the level is
    // not counted, but the upgrade still completes.
    if (const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, building.ID))
        PlayerMissionCounters::CountBuildingLevel(setting->BuildingType, building.Level);
    // Comes last because the move empties the local record, whose ID and level are read above.
    save.Set_BuildingValueStateData(mapID, std::move(building));
    return result;
}

}  // namespace

// Goes from the building's type and present level to its row in the building table, and from there
// to the upgrade and its materials. A result is given only when the whole chain exists; a missing
// setting, building row or upgrade row gives nullopt, which the check reports as no upgrade at
// this level.
std::optional<BuildingUpgradeRules::UpgradeRows> BuildingUpgradeRules::RowsOf(int mapID, int buildingID,
                                                                              int level) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    if (setting == nullptr)
        return std::nullopt;
    const std::optional<int> row =
        TableManager::BuildingTable.GetID_Map_Type_Level(mapID, setting->BuildingType, level);
    // The row number may be missing, so it is read only after a test; data is then null and joins
    // the failure case below.
    const BuildingData* data = row ? TableManager::BuildingTable.GetData(*row) : nullptr;
    if (data == nullptr || TableManager::BuildingUpgradeTable.GetData(data->Upgradeid) == nullptr)
        return std::nullopt;
    UpgradeRows rows;
    rows.BuildingRowID = *row;
    rows.UpgradeID = data->Upgradeid;
    rows.NeedItems = TableManager::BuildingUpgradeTable.UpgradeNeedItems(data->Upgradeid);
    return rows;
}

// Tests the place first, then the worker, then the costs, and returns the first refusal. The later
// tests build on the earlier ones: the costs need the rows, and the rows need the building's
// level.
ServerAPIResult BuildingUpgradeRules::CheckDoBuildingUpgrade(int mapID, int buildingID, int CharID,
                                                             int selectPropsID) {
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    if (setting == nullptr)
        return IslandRecords::NotFound("building " + std::to_string(buildingID) + " of island " +
                                       std::to_string(mapID));
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, setting->AreaID);
    if (area == nullptr || !area->IsUnlock())
        return IslandRecords::NotAllowed("building " + std::to_string(buildingID) +
                                         " stands in a closed area");
    // A building that was never stored is judged by a default record, so its first upgrade can
    // start.
    const BuildingValueStateData building = RecordOrDefault(mapID, buildingID);
    if (building.State != eBuildingState::Idle)
        return IslandRecords::NotAllowed("building " + std::to_string(buildingID) + " is not idle");
    const std::optional<UpgradeRows> rows = RowsOf(mapID, buildingID, building.Level);
    if (!rows)
        return IslandRecords::NotAllowed("building " + std::to_string(buildingID) +
                                         " has no upgrade at level " + std::to_string(building.Level));
    if (ServerAPIResult free = IslandRecords::CheckFreeCharacter(CharID); !free.IsSuccess)
        return free;
    // The work passed here is a temporary one that is not stored. It is needed because the numbers
    // depend on the chosen worker and prop.
    const EffectMathData data = StartNumbers(*rows, NewWork(mapID, buildingID, CharID, selectPropsID));
    if (!CharacterStaminaSystem::HasStamina(CharID, data.CostStamina))
        return IslandRecords::NotEnough("stamina of character " + std::to_string(CharID));
    // The chosen prop is added to the materials so that one call tests the whole spending. With
    // two materials the list has three entries, the last being one piece of selectPropsID.
    std::vector<ItemValueStateData> spends = data.NeedItems;
    spends.emplace_back(selectPropsID, 1);
    if (!ItemManager::CanSpend(mapID, spends))
        return IslandRecords::NotEnough("materials of building " + std::to_string(buildingID));
    return ServerAPIResult::Success();
}

// Starts an upgrade: stores the work, the building and the mission, then takes stamina, prop and
// materials. It refuses nothing, so CheckDoBuildingUpgrade must have succeeded for the same
// arguments.
void BuildingUpgradeRules::DoBuildingUpgrade(int mapID, int buildingID, int CharID, int selectPropsID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const WorkValueStateData work = NewWork(mapID, buildingID, CharID, selectPropsID);
    save.Set_WorkValueStateData(CharID, work);
    // This is a copy, and the changes below reach the save through Set_BuildingValueStateData. The
    // getter also creates the record when the building has none yet.
    BuildingValueStateData building = save.Get_BuildingValueStateData(mapID, buildingID);
    const BuildingSetting& setting = *IslandRecords::FindBuildingSetting(mapID, buildingID);
    const UpgradeRows rows = *RowsOf(mapID, buildingID, building.Level);
    const EffectMathData data = StartNumbers(rows, work);
    // One reading of the clock serves both ends, so EndTime lies exactly TotalSecond after
    // StartTime: a start at 10:00:00 with 600 seconds ends at 10:10:00.
    const engine::DateTime now = engine::DateTime::UtcNow();
    building.CharID = CharID;
    building.UpgradeID = rows.UpgradeID;
    building.StartTime = now;
    building.EndTime = now.AddSeconds(data.TotalSecond);
    building.TotalSec = data.TotalSecond;
    building.State = eBuildingState::Upgrading;
    // Read now because the record is moved away in the next line, while the mission still needs
    // the level the upgrade starts from.
    const int level = building.Level;
    save.Set_BuildingValueStateData(mapID, std::move(building));
    WorkMissionRecords::CreateBuildingUpgradeMission(mapID, buildingID, setting.BuildingType, level, CharID,
                                                     data.TotalSecond);
    // The costs come from data, worked out before anything was spent, so taking one cost cannot
    // alter the next.
    CharacterStaminaSystem::ReduceStamina(CharID, data.CostStamina);
    ItemManager::ReduceItem(mapID, selectPropsID, 1);
    ItemManager::ReduceItems(mapID, data.NeedItems);
}

// The end counts as reached at the very moment of EndTime, as the comparison refuses only an
// earlier time. A building already marked FinishUpgrade is no longer due.
bool BuildingUpgradeRules::IsUpgradeDue(int mapID, int buildingID) {
    const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, buildingID);
    return building != nullptr && building->State == eBuildingState::Upgrading &&
           !(engine::DateTime::UtcNow() < building->EndTime);
}

// Marks a due upgrade as finished in the live record and pays nothing. It returns true just for
// the call that makes the change; a repeat finds the new state and returns false.
bool BuildingUpgradeRules::CheckUpgradeFinish(int mapID, int buildingID) {
    if (!IsUpgradeDue(mapID, buildingID))
        return false;
    IslandRecords::FindBuilding(mapID, buildingID)->State = eBuildingState::FinishUpgrade;
    return true;
}

// Confirms what FinishUpgrade dereferences: a building with a worker, that worker's work for this
// same building, and the mission.
ServerAPIResult BuildingUpgradeRules::CheckFinishUpgrade(int mapID, int buildingID) {
    const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, buildingID);
    if (building == nullptr || !Running(*building) || building->CharID < 0)
        return IslandRecords::NotAllowed("building " + std::to_string(buildingID) + " holds no upgrade");
    // The end time matters only in the Upgrading state. An upgrade that is over can thus be
    // collected even if CheckUpgradeFinish has not marked it yet.
    if (building->State == eBuildingState::Upgrading && !IslandRecords::IsOver(building->EndTime))
        return IslandRecords::NotAllowed("the upgrade of building " + std::to_string(buildingID) + " runs");
    // A work of another type, island or building is treated like none, since paying it out would
    // remove a work that does not belong to this upgrade.
    const WorkValueStateData* work = IslandRecords::FindWork(building->CharID);
    if (work == nullptr || work->WorkType != eWorkType::BuildingUpgrade || work->MapID != mapID ||
        work->PlaceID != buildingID)
        return IslandRecords::NotFound("the worker's work of building " + std::to_string(buildingID));
    if (IslandRecords::FindMission(mapID, IslandRecords::BuildingUpgradeMissionID(mapID, buildingID)) ==
        nullptr)
        return IslandRecords::NotFound("the mission of building " + std::to_string(buildingID));
    return ServerAPIResult::Success();
}

// The three records are copied out of the save because PayOut removes the work and mission while
// it still needs their contents.
WorkFinishResult BuildingUpgradeRules::FinishUpgrade(int mapID, int buildingID) {
    const BuildingValueStateData building = *IslandRecords::FindBuilding(mapID, buildingID);
    const WorkValueStateData work = *IslandRecords::FindWork(building.CharID);
    const MissionValueStateData mission =
        *IslandRecords::FindMission(mapID, IslandRecords::BuildingUpgradeMissionID(mapID, buildingID));
    return PayOut(mapID, building, work, mission);
}

ServerAPIResult BuildingUpgradeRules::CheckSkipUpgrade(int CharID, int SkipSec) {
    if (ServerAPIResult push = AreaExploreRules::CheckPush(SkipSec); !push.IsSuccess)
        return push;
    // CheckRunningWork needs somewhere to put the records; here the verdict alone is used.
    const WorkValueStateData* work = nullptr;
    const BuildingValueStateData* building = nullptr;
    return CheckRunningWork(CharID, work, building);
}

// Shifts the end of the character's upgrade. State, StartTime and TotalSec stay as they are, so an
// end that has now passed is picked up by CheckUpgradeFinish or by a collect.
void BuildingUpgradeRules::SkipUpgrade(int CharID, int SkipSec) {
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    BuildingValueStateData* building = IslandRecords::FindBuilding(work.MapID, work.PlaceID);
    // SkipSec is added with its sign: -60 moves an end of 10:10:00 to 10:09:00.
    building->EndTime = building->EndTime.AddSeconds(SkipSec);
    // The mission keeps its own end time and is moved by the same amount, so that both stay in
    // step. A missing mission is tolerated here, although a collect would refuse it.
    if (MissionValueStateData* mission = IslandRecords::FindMission(
            work.MapID, IslandRecords::BuildingUpgradeMissionID(work.MapID, work.PlaceID)))
        mission->EndTime = mission->EndTime.AddSeconds(SkipSec);
}

// The same conditions as for CheckFinishUpgrade, reached from the character: the work gives the
// building, and CheckRunningWork has already compared the worker in both.
ServerAPIResult BuildingUpgradeRules::CheckFinishUpgrade_Song(int CharID) {
    const WorkValueStateData* work = nullptr;
    const BuildingValueStateData* building = nullptr;
    if (ServerAPIResult running = CheckRunningWork(CharID, work, building); !running.IsSuccess)
        return running;
    if (building->State == eBuildingState::Upgrading && !IslandRecords::IsOver(building->EndTime))
        return IslandRecords::NotAllowed("the upgrade of building " + std::to_string(building->ID) + " runs");
    if (IslandRecords::FindMission(
            work->MapID, IslandRecords::BuildingUpgradeMissionID(work->MapID, work->PlaceID)) == nullptr)
        return IslandRecords::NotFound("the mission of building " + std::to_string(building->ID));
    return ServerAPIResult::Success();
}

// Work comes first because it holds the island and building by which the other two records are
// found. As in FinishUpgrade, copies are passed on to outlive the removal.
WorkFinishResult BuildingUpgradeRules::FinishUpgrade_Song(int CharID) {
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    const BuildingValueStateData building = *IslandRecords::FindBuilding(work.MapID, work.PlaceID);
    const MissionValueStateData mission = *IslandRecords::FindMission(
        work.MapID, IslandRecords::BuildingUpgradeMissionID(work.MapID, work.PlaceID));
    return PayOut(work.MapID, building, work, mission);
}
