/*
 * Takes an area's exploration through the live save, from its start over a song's pushes to the
 * payout. A start ties three records together: the area with its explorer and times, the work
 * stored under the character, and the mission under an id made from island and area. Later steps
 * get from one to the other by these keys. The area goes from ReadyExplore to Exploring,
 * FinishExplore and then Unlock. The start and the collects dereference their lookups untested, so
 * the matching check must have passed on the same, unchanged save.
 */
#include "island/base/area/AreaExploreRules.h"

#include <string>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "island/base/area/AreaManager.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkMissionRecords.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

// Builds the work without storing it, so the check can use it for its numbers before anything is
// changed. PlaceID holds the area id, which leads the operations that know only the character back
// to the area.
WorkValueStateData NewWork(int mapID, int areaID, int CharID, int selectPropsID) {
    WorkValueStateData work = IslandRecords::NewWork(eWorkType::AreaExplore, mapID, CharID, selectPropsID,
                                                     IslandRecords::AreaExploreMissionID(mapID, areaID));
    work.PlaceID = areaID;
    return work;
}

// Stamina, materials and duration after effects. The check and the start both take their numbers
// from here, so a new cost added to EffectMathData has one place of origin.
EffectMathData StartNumbers(const AreaSetting& setting, const WorkValueStateData& work) {
    EffectMathData data;
    EffectManager::AreaExploreStart(setting, work, data);
    return data;
}

// Puts the prop into one list with the materials for CanSpend. Entries are not merged: materials
// of 2 of item 7 with prop 7 give the entries (7, 2) and (7, 1). The prop's entry is added
// whatever its id is.
std::vector<ItemValueStateData> Spends(const EffectMathData& data, int selectPropsID) {
    std::vector<ItemValueStateData> spends = data.NeedItems;
    spends.emplace_back(selectPropsID, 1);
    return spends;
}

// FinishExplore counts as well: the time is over, but the reward is not collected and the explorer
// still belongs to the area.
bool Running(const AreaValueStateData& area) {
    return area.State == eAreaState::Exploring || area.State == eAreaState::FinishExplore;
}

// The explorer's experience and the mission's rewards, then the records go.
WorkFinishResult PayOut(int mapID, const AreaValueStateData& old, const WorkValueStateData& work,
                        const MissionValueStateData& mission) {
    // Both callers pass copies of the save's records. References into the save would not do, since
    // the removals at the end still read the mission's island and id.
    WorkFinishResult result;
    result.OldArea = old;
    result.Work = work;
    result.Mission = mission;
    const int explorer = old.CharID;
    EffectMathData numbers;
    // Only AddExp is used of these numbers; the items come from the reward stored in the mission.
    EffectManager::DoEffectEnd(work, mission, numbers);
    CharacterManager::AddExp(explorer, numbers.AddExp, result.AddExpResult);
    ItemManager::AddItems(mapID, mission.Reward, explorer);
    PlayerMissionCounters::CountWork(PlayerMissionCounters::Work_Area);
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Remove_WorkValueStateData(explorer);
    save.Remove_MissionValueStateData(mission.MapID, mission.ID);
    return result;
}

}  // namespace

ServerAPIResult AreaExploreRules::CheckPush(int SkipSec) {
    // SkipSec is negative because it is added to the end time. With the bound of 900, -1 and -900
    // pass, while 0, 5 and -901 are refused.
    if (SkipSec >= 0 || SkipSec < -MaxPushSeconds)
        return IslandRecords::NotAllowed("a push of " + std::to_string(-SkipSec) + " seconds");
    return ServerAPIResult::Success();
}

ServerAPIResult AreaExploreRules::CheckDoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID) {
    const AreaSetting* setting = IslandRecords::FindAreaSetting(mapID, areaID);
    if (setting == nullptr)
        return IslandRecords::NotFound("area " + std::to_string(areaID) + " of island " +
                                       std::to_string(mapID));
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, areaID);
    // A missing record is refused like one in another state. The save's own getter would create a
    // Lock record here, and a check must change nothing.
    if (area == nullptr || area->State != eAreaState::ReadyExplore)
        return IslandRecords::NotAllowed("area " + std::to_string(areaID) + " is not ready to explore");
    if (ServerAPIResult free = IslandRecords::CheckFreeCharacter(CharID); !free.IsSuccess)
        return free;
    // The work passed here is a temporary; it gives the effects the character and the prop.
    const EffectMathData data = StartNumbers(*setting, NewWork(mapID, areaID, CharID, selectPropsID));
    if (!CharacterStaminaSystem::HasStamina(CharID, data.CostStamina))
        return IslandRecords::NotEnough("stamina of character " + std::to_string(CharID));
    if (!ItemManager::CanSpend(mapID, Spends(data, selectPropsID)))
        return IslandRecords::NotEnough("materials of area " + std::to_string(areaID));
    return ServerAPIResult::Success();
}

void AreaExploreRules::DoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const WorkValueStateData work = NewWork(mapID, areaID, CharID, selectPropsID);
    save.Set_WorkValueStateData(CharID, work);
    // A copy is edited and stored once complete, after its end time and state are known.
    AreaValueStateData area = save.Get_AreaValueStateData(mapID, areaID);
    const engine::DateTime now = engine::DateTime::UtcNow();
    area.CharID = CharID;
    area.StartTime = now;
    // The setting is dereferenced untested; CheckDoAreaExplore has refused an area outside the
    // layout.
    const EffectMathData data = StartNumbers(*IslandRecords::FindAreaSetting(mapID, areaID), work);
    area.EndTime = now.AddSeconds(data.TotalSecond);
    area.TotalSec = data.TotalSecond;
    // A start at 12:00:00 with 90 seconds ends at 12:01:30 and is Exploring. With 0 seconds the
    // end equals now, so the area is FinishExplore at once.
    area.State = now < area.EndTime ? eAreaState::Exploring : eAreaState::FinishExplore;
    save.Set_AreaValueStateData(mapID, area);
    // The mission gets the same duration as the area, and SkipExplore later moves both ends by the
    // same amount.
    WorkMissionRecords::CreateAreaExploreMission(mapID, areaID, CharID, data.TotalSecond);
    CharacterStaminaSystem::ReduceStamina(CharID, data.CostStamina);
    ItemManager::ReduceItem(mapID, selectPropsID, 1);
    ItemManager::ReduceItems(mapID, data.NeedItems);
}

bool AreaExploreRules::IsExploreDue(int mapID, int areaID) {
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, areaID);
    // The end second itself counts as due, in line with the state chosen in DoAreaExplore.
    return area != nullptr && area->State == eAreaState::Exploring &&
           !(engine::DateTime::UtcNow() < area->EndTime);
}

bool AreaExploreRules::CheckExploreFinish(int mapID, int areaID) {
    if (!IsExploreDue(mapID, areaID))
        return false;
    // Writes through the pointer into the live record. It cannot be null, as IsExploreDue has just
    // found the area.
    IslandRecords::FindArea(mapID, areaID)->State = eAreaState::FinishExplore;
    return true;
}

ServerAPIResult AreaExploreRules::CheckFinishExplore(int mapID, int areaID) {
    const AreaValueStateData* area = IslandRecords::FindArea(mapID, areaID);
    // A negative CharID means that no explorer is set, so there would be no work to look up.
    if (area == nullptr || !Running(*area) || area->CharID < 0)
        return IslandRecords::NotAllowed("area " + std::to_string(areaID) + " holds no exploration");
    // An Exploring area past its end is accepted too, so a collect does not depend on
    // CheckExploreFinish having run before.
    if (area->State == eAreaState::Exploring && !IslandRecords::IsOver(area->EndTime))
        return IslandRecords::NotAllowed("the exploration of area " + std::to_string(areaID) + " runs");
    const WorkValueStateData* work = IslandRecords::FindWork(area->CharID);
    // Works are stored by character alone, so the one found could belong to another job or place;
    // type, island and area must all match.
    if (work == nullptr || work->WorkType != eWorkType::AreaExplore || work->MapID != mapID ||
        work->PlaceID != areaID)
        return IslandRecords::NotFound("the explorer's work of area " + std::to_string(areaID));
    if (IslandRecords::FindMission(mapID, IslandRecords::AreaExploreMissionID(mapID, areaID)) == nullptr)
        return IslandRecords::NotFound("the mission of area " + std::to_string(areaID));
    return ServerAPIResult::Success();
}

WorkFinishResult AreaExploreRules::FinishExplore(int mapID, int areaID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    AreaValueStateData area = *IslandRecords::FindArea(mapID, areaID);
    // Keeps the explorer and the state before the change, for the payout and for the result's
    // OldArea.
    const AreaValueStateData old = area;
    // Unlock is not a running state, so a second collect is refused. CharID and the times stay in
    // the record.
    area.State = eAreaState::Unlock;
    save.Set_AreaValueStateData(mapID, area);
    const WorkValueStateData work = *IslandRecords::FindWork(old.CharID);
    const MissionValueStateData mission =
        *IslandRecords::FindMission(mapID, IslandRecords::AreaExploreMissionID(mapID, areaID));
    WorkFinishResult result = PayOut(mapID, old, work, mission);
    // Comes after the Unlock state is stored, because the unlock rule reads the saved areas to
    // open the neighbours.
    AreaManager::MathArea(mapID);
    return result;
}

ServerAPIResult AreaExploreRules::CheckSkipExplore(int CharID, int SkipSec) {
    if (ServerAPIResult push = CheckPush(SkipSec); !push.IsSuccess)
        return push;
    // Has to pass before the work is dereferenced below.
    if (ServerAPIResult work = IslandRecords::CheckWorkOf(CharID, eWorkType::AreaExplore); !work.IsSuccess)
        return work;
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    const AreaValueStateData* area = IslandRecords::FindArea(work->MapID, work->PlaceID);
    // The area must name the same character as the work; otherwise the push would move another
    // explorer's time.
    if (area == nullptr || area->CharID != CharID || !Running(*area))
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) + " explores nothing");
    return ServerAPIResult::Success();
}

void AreaExploreRules::SkipExplore(int CharID, int SkipSec) {
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    AreaValueStateData* area = IslandRecords::FindArea(work.MapID, work.PlaceID);
    // A push of -300 turns an end at 12:10:00 into 12:05:00. The state stays as it is, even if the
    // new end has passed; CheckExploreFinish or a collect deals with that.
    area->EndTime = area->EndTime.AddSeconds(SkipSec);
    // The check does not ask for the mission, so a missing one is skipped.
    if (MissionValueStateData* mission = IslandRecords::FindMission(
            work.MapID, IslandRecords::AreaExploreMissionID(work.MapID, work.PlaceID)))
        mission->EndTime = mission->EndTime.AddSeconds(SkipSec);
}

ServerAPIResult AreaExploreRules::CheckFinishExplore_Song(int CharID) {
    if (ServerAPIResult work = IslandRecords::CheckWorkOf(CharID, eWorkType::AreaExplore); !work.IsSuccess)
        return work;
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    const AreaValueStateData* area = IslandRecords::FindArea(work->MapID, work->PlaceID);
    // Same conditions as CheckFinishExplore, but reached from the character: the work supplies the
    // island and the area.
    if (area == nullptr || area->CharID != CharID || !Running(*area))
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) + " explores nothing");
    if (area->State == eAreaState::Exploring && !IslandRecords::IsOver(area->EndTime))
        return IslandRecords::NotAllowed("the exploration of area " + std::to_string(area->ID) + " runs");
    if (IslandRecords::FindMission(
            work->MapID, IslandRecords::AreaExploreMissionID(work->MapID, work->PlaceID)) == nullptr)
        return IslandRecords::NotFound("the mission of area " + std::to_string(area->ID));
    return ServerAPIResult::Success();
}

WorkFinishResult AreaExploreRules::FinishExplore_Song(int CharID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    AreaValueStateData area = *IslandRecords::FindArea(work.MapID, work.PlaceID);
    const MissionValueStateData mission = *IslandRecords::FindMission(
        work.MapID, IslandRecords::AreaExploreMissionID(work.MapID, work.PlaceID));
    // The area still has its running state here, so OldArea shows it as it was before opening.
    WorkFinishResult result = PayOut(work.MapID, area, work, mission);
    // Stored before the unlock rule runs, so the area's neighbours open in the same step.
    area.State = eAreaState::Unlock;
    save.Set_AreaValueStateData(work.MapID, area);
    AreaManager::MathArea(mission.MapID);
    return result;
}
