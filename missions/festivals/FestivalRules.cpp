/*
 * Holds the festival rules and applies them to the live save. A festival passes through three
 * steps: DoFestival charges the costs and creates a work and a challenge mission, StartFestival
 * turns these into rewards and a timed festival, and CheckFestivalEnd clears it once its time is
 * up. The meeting place's SubState follows along, from WaitChallenge to Festivaling to None. The
 * Check methods change nothing and must succeed before their counterparts, which dereference table
 * rows and records directly.
 */
#include "missions/festivals/FestivalRules.h"

#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/work/IslandRecords.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "missions/points/MissionPointSystem.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerMissionCounters.h"
#include "player/services/PlayerServices.h"

namespace {

// A festival's own work counts under no festival.
WorkValueStateData NewWork(int mapID, int festivalID, int CharID, int propsID) {
    WorkValueStateData work = IslandRecords::NewWork(eWorkType::Festival, mapID, CharID, propsID,
                                                     FestivalRules::FestivalMissionID(festivalID));
    // For festival work the place is the festival ID, not the building; CheckStartFestival and
    // StartFestival read it back as the key of the festival row.
    work.PlaceID = festivalID;
    work.Mode = 1;
    work.NowFest = -1;
    return work;
}

// Shared by the check and by DoFestival, so the items and stamina tested are computed the same way
// as those charged.
EffectMathData StartNumbers(int festivalID, const WorkValueStateData& work) {
    EffectMathData data;
    EffectManager::FestivalStart(festivalID, FestivalRules::MathFestivalNeedItems(festivalID), work, data);
    return data;
}

// Decided by the building's settings, not by its saved state; a building without settings is no
// meeting place.
bool IsMeetingPlace(int mapID, int buildingID) {
    const BuildingSetting* site = IslandRecords::FindBuildingSetting(mapID, buildingID);
    return site != nullptr && site->BuildingType == BuildingSetting::Type_MeetingPlace;
}

}  // namespace

// Unused item slots are left out, so the list has zero to three entries; an unknown festival gives
// an empty list. Two slots with the same item stay two entries.
std::vector<ItemValueStateData> FestivalRules::MathFestivalNeedItems(int festivalID) {
    std::vector<ItemValueStateData> items;
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    if (row == nullptr)
        return items;
    for (const auto& [id, count] :
         {std::pair{row->Item1_Id, row->Item1_Count}, std::pair{row->Item2_Id, row->Item2_Count},
          std::pair{row->Item3_Id, row->Item3_Count}}) {
        if (id != NoneItemID)
            items.emplace_back(id, count);
    }
    return items;
}

// Festival 12 gives "Mission_12_Festival". The work stores this ID and the mission is later looked
// up by it, so both must come from here.
std::string FestivalRules::FestivalMissionID(int festivalID) {
    return "Mission_" + std::to_string(festivalID) + "_Festival";
}

// Returns a pointer into the live save, so writing through it changes the building itself. The
// first match is taken, and null means an unknown island or one without a meeting place.
BuildingValueStateData* FestivalRules::MeetingPlace(int mapID) {
    MapValueStateData* map = IslandRecords::FindMap(mapID);
    if (map == nullptr)
        return nullptr;
    for (auto& [id, building] : map->BuildingStateDatas) {
        if (IsMeetingPlace(mapID, id))
            return &building;
    }
    return nullptr;
}

ServerAPIResult FestivalRules::CheckDoFestival(int mapID, int buildingID, int festivalID, int CharID,
                                               int propsID) {
    // The building must exist in the save and also be a meeting place by its settings.
    const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, buildingID);
    if (building == nullptr || !IsMeetingPlace(mapID, buildingID))
        return IslandRecords::NotFound("meeting place " + std::to_string(buildingID) + " of island " +
                                       std::to_string(mapID));
    const FestivalData* row = TableManager::FestivalTable.GetData(festivalID);
    // A festival belonging to another island is refused like a missing one, and so is one whose
    // buff has no row.
    if (row == nullptr || row->Mapid != mapID || TableManager::BuffTable.GetData(row->Buff_Id) == nullptr) {
        engine::Log::Warning("FestivalRules: festival " + std::to_string(festivalID) +
                             " or its buff has no row");
        return IslandRecords::NotFound("festival " + std::to_string(festivalID) + " of island " +
                                       std::to_string(mapID));
    }
    if (building->Level < 1 || building->State != eBuildingState::Idle)
        return IslandRecords::NotAllowed("meeting place " + std::to_string(buildingID) + " is not idle");
    // The building state alone is not enough: a place can be Idle while its SubState shows a
    // challenge still pending.
    if (building->SubState == eBuilding_SubState::WaitChallenge ||
        building->SubState == eBuilding_SubState::Making)
        return IslandRecords::NotAllowed("meeting place " + std::to_string(buildingID) +
                                         " waits for a challenge");
    if (PlayerServices::Missions()->IsFestivalWorking(mapID))
        return IslandRecords::NotAllowed("a festival runs on island " + std::to_string(mapID));
    if (ServerAPIResult free = IslandRecords::CheckFreeCharacter(CharID); !free.IsSuccess)
        return free;
    // The work built here is temporary and never saved; it lets the effects of this character and
    // prop enter the costs before they are compared.
    const EffectMathData data = StartNumbers(festivalID, NewWork(mapID, festivalID, CharID, propsID));
    if (!CharacterStaminaSystem::HasStamina(CharID, data.CostStamina))
        return IslandRecords::NotEnough("stamina of character " + std::to_string(CharID));
    // The prop joins the needed items in one list, so that a single CanSpend call judges the whole
    // price.
    std::vector<ItemValueStateData> spends = data.NeedItems;
    if (IslandRecords::HasProp(propsID))
        spends.emplace_back(propsID, 1);
    if (!ItemManager::CanSpend(mapID, spends))
        return IslandRecords::NotEnough("items of festival " + std::to_string(festivalID));
    return ServerAPIResult::Success();
}

// Expects CheckDoFestival to have succeeded for the same arguments, as the building and the
// festival row are dereferenced untested.
void FestivalRules::DoFestival(int mapID, int buildingID, int festivalID, int CharID, int propsID,
                               int SongId) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    BuildingValueStateData& building = *IslandRecords::FindBuilding(mapID, buildingID);
    building.SubState = eBuilding_SubState::WaitChallenge;
    building.CharID = CharID;
    const WorkValueStateData work = NewWork(mapID, festivalID, CharID, propsID);
    save.Set_WorkValueStateData(CharID, work);
    const FestivalData& row = *TableManager::FestivalTable.GetData(festivalID);
    // The mission is given the stamina cost of the table row, while the character pays the
    // computed cost below, which effects may have altered.
    MissionPointSystem::CreateFestivalMission(mapID, festivalID, CharID, SongId, row.Coststamina);
    const EffectMathData data = StartNumbers(festivalID, work);
    // Computed items and the prop are charged separately here, but they add up to the list the
    // check tested.
    ItemManager::ReduceItems(mapID, data.NeedItems);
    CharacterStaminaSystem::ReduceStamina(CharID, data.CostStamina);
    if (IslandRecords::HasProp(propsID))
        ItemManager::ReduceItem(mapID, propsID, 1);
}

ServerAPIResult FestivalRules::CheckStartFestival(int CharID, bool isEndClear) {
    if (ServerAPIResult work = IslandRecords::CheckWorkOf(CharID, eWorkType::Festival); !work.IsSuccess)
        return work;
    const WorkValueStateData& festivalWork = *IslandRecords::FindWork(CharID);
    if (TableManager::FestivalTable.GetData(festivalWork.PlaceID) == nullptr)
        return IslandRecords::NotFound("festival " + std::to_string(festivalWork.PlaceID));
    const MissionValueStateData& mission =
        *IslandRecords::FindMission(festivalWork.MapID, festivalWork.MissionID);
    // The clear flag is a claim that has to match the mission. Without it this test is passed
    // over, so a festival can also start from an uncleared challenge.
    if (isEndClear && mission.TasksFinish != 1)
        return IslandRecords::NotAllowed("the challenge of festival " + std::to_string(festivalWork.PlaceID) +
                                         " is not cleared");
    return ServerAPIResult::Success();
}

WorkFinishResult FestivalRules::StartFestival(int CharID, bool isEndClear, FestivalValueStateData& started) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    WorkFinishResult result;
    // A copy, because the saved work is removed further down while its island, place and mission
    // ID are still needed.
    result.Work = *IslandRecords::FindWork(CharID);
    const WorkValueStateData& work = result.Work;
    // Also a copy: the reward is written into it for the result, and the saved mission is left
    // alone until its removal.
    MissionValueStateData mission = *IslandRecords::FindMission(work.MapID, work.MissionID);
    // Set before DoEffectEnd, which receives the mission together with its reward.
    mission.Reward = MissionPointSystem::GetTasksRewardItems(mission, isEndClear);
    EffectMathData numbers;
    EffectManager::DoEffectEnd(work, mission, HuntAreaManagerBase::AddExp(mission), numbers);
    CharacterManager::AddExp(CharID, numbers.AddExp, result.AddExpResult);
    ItemManager::AddItems(work.MapID, mission.Reward, CharID);
    result.Mission = mission;
    const FestivalData& row = *TableManager::FestivalTable.GetData(work.PlaceID);
    const engine::DateTime now = engine::DateTime::UtcNow();
    // Resets whatever the caller passed in, so no old field survives into the saved record.
    started = FestivalValueStateData();
    started.ID = work.PlaceID;
    started.MapID = work.MapID;
    started.StartTime = now;
    started.TotalSec = row.BuffSeconds();
    // The end is fixed from the same instant as the start: with 3600 seconds, a start at 10:00
    // ends at 11:00.
    started.EndTime = now.AddSeconds(static_cast<double>(started.TotalSec));
    save.Set_FestivalValueStateData(work.MapID, started);
    // The festival is saved and runs even if no meeting place is found; in that case there is no
    // SubState to change.
    if (BuildingValueStateData* place = MeetingPlace(work.MapID))
        place->SubState = eBuilding_SubState::Festivaling;
    // With the work gone, a second start for this character finds no festival work to finish.
    save.Remove_WorkValueStateData(CharID);
    save.Remove_MissionValueStateData(work.MapID, work.MissionID);
    PlayerMissionCounters::CountWork(PlayerMissionCounters::Work_Festival);
    PlayerMissionCounters::CountFestival(started.ID);
    return result;
}

bool FestivalRules::IsFestivalOver(int mapID, int buildingID) {
    const BuildingValueStateData* building = IslandRecords::FindBuilding(mapID, buildingID);
    const MapValueStateData* map = IslandRecords::FindMap(mapID);
    // The end time itself counts as over: with an end at 11:00:00, the test fails at 10:59:59 and
    // holds from 11:00:00 on. A place not in Festivaling is never over, so an empty record does
    // not count as an ended festival.
    return building != nullptr && map != nullptr && building->SubState == eBuilding_SubState::Festivaling &&
           !(engine::DateTime::UtcNow() < map->FestivalStateData.EndTime);
}

bool FestivalRules::CheckFestivalEnd(int mapID, int buildingID) {
    if (!IsFestivalOver(mapID, buildingID))
        return false;
    // IsFestivalOver has already found this building, hence the direct dereference. Leaving
    // Festivaling also makes a repeated call return false.
    IslandRecords::FindBuilding(mapID, buildingID)->SubState = eBuilding_SubState::None;
    // Overwrites the island's festival with a default record instead of removing it.
    SaveDataSystem::Instance().Set_FestivalValueStateData(mapID, FestivalValueStateData());
    return true;
}
