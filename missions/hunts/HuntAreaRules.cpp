/*
 * Decides whether a hunt may start, be shortened or be collected, and makes those changes in the
 * live save. A hunt lives in two records that must agree: the area's mission, and the work of the
 * character, which names that mission. DoHuntArea writes both and takes the mission from Idle to
 * Working; CheckHuntAreaFInish moves it to Finish once its time is up. Both collects end in
 * Collect, which pays and returns the mission to Idle. The applies read records without null
 * tests, so their checks must have passed just before.
 */
#include "missions/hunts/HuntAreaRules.h"

#include "core/util/CommonMethod.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Random.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/work/IslandRecords.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "missions/points/MissionPointSystem.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

// Null when either the island's layout or the area in it is missing, which lets the check refuse
// with a single test.
const HuntAreaSetting* HuntOf(int mapID, int huntAreaID) {
    const MapData* layout = IslandRecords::Layout(mapID);
    return layout != nullptr ? layout->HuntAreaSetting.Find(huntAreaID) : nullptr;
}

// Points into the live save, so a write through it takes effect at once; callers that want a draft
// copy the record first.
MissionValueStateData* HuntRecord(int mapID, int huntAreaID) {
    return IslandRecords::FindMission(mapID, HuntAreaManagerBase::HuntMissionID(huntAreaID));
}

WorkValueStateData NewWork(int mapID, const std::string& missionID, int CharID, int selectPropsID) {
    return IslandRecords::NewWork(eWorkType::HuntArea, mapID, CharID, selectPropsID, missionID);
}

// Takes the mission by value, so the record in the save keeps its old content until the reset copy
// is stored near the end.
WorkFinishResult Collect(MissionValueStateData mission, const WorkValueStateData& work) {
    WorkFinishResult result;
    result.Work = work;
    mission.Reward = MissionPointSystem::GetHuntAreaRewardItems(mission);
    EffectMathData numbers;
    // The base experience comes from the stamina cost stored at the start, such as 60 for 30. What
    // the character receives is the number left in numbers after the effects.
    EffectManager::DoEffectEnd(work, mission, HuntAreaManagerBase::AddExp(mission), numbers);
    CharacterManager::AddExp(mission.CharID, numbers.AddExp, result.AddExpResult);
    ItemManager::AddItems(work.MapID, mission.Reward, mission.CharID);
    // The result needs its copy now: the lines below clear the character, points and rewards that
    // the popup shows.
    result.Mission = mission;
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Remove_WorkValueStateData(mission.CharID);
    // Goes by entries, not by distinct points: a point drawn twice in one hunt is counted twice.
    for (const SearchPointWorkingData& point : mission.PointDatas) {
        PlayerInfoManager::AddSearchPointUnlock(point.ID);
        PlayerInfoManager::AddSearchPointFinishTimes(point.ID);
    }
    PlayerMissionCounters::CountWork(PlayerMissionCounters::Work_HuntArea);
    // Back to the idle shape: CheckDoHuntArea accepts only Idle, and CheckFinishHuntArea reads a
    // negative character as no hunt, so the same rewards cannot be collected again.
    mission.CharID = -1;
    mission.PointDatas.clear();
    mission.Reward.clear();
    mission.State = eMissionPointState::Idle;
    // The id is copied out first, since the mission that holds it is moved away in the same call.
    const std::string id = mission.ID;
    save.Set_MissionValueStateData(work.MapID, id, std::move(mission));
    return result;
}

}  // namespace

ServerAPIResult HuntAreaRules::CheckDoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID) {
    const HuntAreaSetting* hunt = HuntOf(mapID, huntAreaID);
    if (hunt == nullptr)
        return IslandRecords::NotFound("hunting area " + std::to_string(huntAreaID) + " of island " +
                                       std::to_string(mapID));
    const MissionValueStateData* record = HuntRecord(mapID, huntAreaID);
    if (record == nullptr || record->State != eMissionPointState::Idle)
        return IslandRecords::NotAllowed("hunting area " + std::to_string(huntAreaID) + " is not idle");
    if (ServerAPIResult free = IslandRecords::CheckFreeCharacter(CharID); !free.IsSuccess)
        return free;
    // The effects are tried on a copy, so a refusal leaves the save as it was. The points are not
    // drawn yet, so blank ones make up the number.
    MissionValueStateData preview = *record;
    // A negative count must become 0 before the cast; as a size_t, -1 would ask for an enormous
    // list.
    preview.PointDatas.assign(static_cast<size_t>(std::max(hunt->DefaultMissionCount, 0)),
                              SearchPointWorkingData());
    EffectMathData data;
    EffectManager::HuntMissionStart(*hunt, NewWork(mapID, record->ID, CharID, selectPropsID), preview, data);
    // Compares the cost after effects, the same figure DoHuntArea charges, and not the cost in the
    // area's settings.
    if (!CharacterStaminaSystem::HasStamina(CharID, data.CostStamina))
        return IslandRecords::NotEnough("stamina of character " + std::to_string(CharID));
    if (IslandRecords::HasProp(selectPropsID) &&
        !ItemManager::CanSpend(mapID, {ItemValueStateData(selectPropsID, 1)}))
        return IslandRecords::NotEnough("prop " + std::to_string(selectPropsID));
    // Tested at the start of a hunt; the check for collecting does not look at the storage.
    if (ItemManager::IsItemFull(mapID))
        return IslandRecords::NotEnough("room in the storage of island " + std::to_string(mapID));
    return ServerAPIResult::Success();
}

void HuntAreaRules::DoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID) {
    const HuntAreaSetting& hunt = *HuntOf(mapID, huntAreaID);
    // All changes are made on this copy and stored in one go further down.
    MissionValueStateData m = *HuntRecord(mapID, huntAreaID);
    m.HuntID = huntAreaID;
    m.WorkType = eWorkType::HuntArea;
    m.State = eMissionPointState::Working;
    m.CharID = CharID;
    m.PointDatas.clear();
    m.Reward.clear();
    // Each draw stands alone, so the same point can come up more than once. With a count of 0 or
    // less the hunt has no points.
    for (int i = 0; i < hunt.DefaultMissionCount; ++i)
        m.PointDatas.emplace_back(HuntAreaManagerBase::RandomSearchPointID(mapID, hunt, CharID, selectPropsID,
                                                                           eWorkType::HuntArea));
    // Takes the place of a row the table lacks, so the comparison below always has two rows to
    // read.
    static const SearchPointData missing;
    const auto rowOf = [](const SearchPointWorkingData& point) -> const SearchPointData& {
        const SearchPointData* row = TableManager::SearchPointTable.GetData(point.ID);
        return row != nullptr ? *row : missing;
    };
    // Sorting has to come before the rewards, because the last place in the list gets its own
    // treatment there.
    CommonMethod::SortList(m.PointDatas,
                           [&](const SearchPointWorkingData& a, const SearchPointWorkingData& b) {
                               return MissionPointSystem::GoesAfter(rowOf(a), rowOf(b));
                           });
    // The flag is true for the final point alone: with three points, at i = 2. The size is
    // unsigned, so adding 1 to i avoids the wrap that size() - 1 would give on an empty list.
    for (size_t i = 0; i < m.PointDatas.size(); ++i)
        HuntAreaManagerBase::MathRewardItem(m.PointDatas[i].ID, i + 1 == m.PointDatas.size(),
                                            m.PointDatas[i].RewardItems);
    for (const SearchPointWorkingData& point : m.PointDatas)
        m.Reward.insert(m.Reward.end(), point.RewardItems.begin(), point.RewardItems.end());
    HuntAreaManagerBase::MathSPPoint(hunt, mapID, m);
    m.PathID = engine::Random::Range(0, 6);
    m.StartTime = engine::DateTime::UtcNow();
    // Keeps the cost from before the effects, on which Collect bases the experience. The stamina
    // taken below is the cost after them.
    m.CostSta = hunt.CostStamina;
    const WorkValueStateData work = NewWork(mapID, m.ID, CharID, selectPropsID);
    EffectMathData data;
    // Runs on the drawn points and rewards, and gives the length and stamina cost used below. The
    // end time can therefore only be set after it.
    EffectManager::HuntMissionStart(hunt, work, m, data);
    m.EndTime = engine::DateTime::UtcNow().AddSeconds(static_cast<double>(data.TotalSecond));
    m.TotalSec = data.TotalSecond;
    MissionPointSystem::MathSPPoint(hunt, mapID, m);
    SaveDataSystem& save = SaveDataSystem::Instance();
    // Copied because m is moved in the next statement.
    const std::string id = m.ID;
    save.Set_MissionValueStateData(mapID, id, std::move(m));
    save.Set_WorkValueStateData(CharID, work);
    CharacterStaminaSystem::ReduceStamina(CharID, data.CostStamina);
    if (IslandRecords::HasProp(selectPropsID))
        ItemManager::ReduceItem(mapID, selectPropsID, 1);
}

bool HuntAreaRules::CheckHuntAreaFInish(int mapID, int huntAreaID) {
    MissionValueStateData* record = HuntRecord(mapID, huntAreaID);
    // False also when the hunt is already in Finish, so true comes only from the call that makes
    // the change.
    if (record == nullptr || record->State != eMissionPointState::Working ||
        engine::DateTime::UtcNow() < record->EndTime)
        return false;
    record->State = eMissionPointState::Finish;
    return true;
}

ServerAPIResult HuntAreaRules::CheckFinishHuntArea(int mapID, int huntAreaID) {
    const MissionValueStateData* record = HuntRecord(mapID, huntAreaID);
    // Working is accepted beside Finish, so a hunt can be collected even if CheckHuntAreaFInish
    // was not called after its end.
    if (record == nullptr || record->CharID < 0 ||
        (record->State != eMissionPointState::Working && record->State != eMissionPointState::Finish))
        return IslandRecords::NotAllowed("hunting area " + std::to_string(huntAreaID) + " holds no hunt");
    const WorkValueStateData* work = IslandRecords::FindWork(record->CharID);
    // A work of the right type is not enough: it must name this very mission on this island, or
    // another hunt's work would be removed.
    if (work == nullptr || work->WorkType != eWorkType::HuntArea || work->MissionID != record->ID ||
        work->MapID != mapID)
        return IslandRecords::NotFound("the hunter's work of hunting area " + std::to_string(huntAreaID));
    // Only a Working hunt is held to the clock; Finish already says that the time has passed.
    if (record->State == eMissionPointState::Working && !IslandRecords::IsOver(record->EndTime))
        return IslandRecords::NotAllowed("the hunt of hunting area " + std::to_string(huntAreaID) + " runs");
    return ServerAPIResult::Success();
}

WorkFinishResult HuntAreaRules::FinishHuntArea(int mapID, int huntAreaID) {
    const MissionValueStateData record = *HuntRecord(mapID, huntAreaID);
    return Collect(record, *IslandRecords::FindWork(record.CharID));
}

// Starts from the character instead of the area. Success means that both the work and its mission
// exist and that the mission names this character, which SkipHuntArea and FinishHuntArea_Song rely
// on.
ServerAPIResult HuntAreaRules::CheckWorkHunt(int CharID) {
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    if (work == nullptr || work->WorkType != eWorkType::HuntArea)
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) + " is not hunting");
    const MissionValueStateData* record = IslandRecords::FindMission(work->MapID, work->MissionID);
    if (record == nullptr || record->CharID != CharID)
        return IslandRecords::NotFound("the hunt of character " + std::to_string(CharID));
    return ServerAPIResult::Success();
}

ServerAPIResult HuntAreaRules::CheckSkipHuntArea(int CharID, int SkipSec) {
    if (ServerAPIResult push = AreaExploreRules::CheckPush(SkipSec); !push.IsSuccess)
        return push;
    return CheckWorkHunt(CharID);
}

ServerAPIResult HuntAreaRules::CheckFinishHuntArea_Song(int CharID) {
    if (ServerAPIResult hunt = CheckWorkHunt(CharID); !hunt.IsSuccess)
        return hunt;
    const WorkValueStateData& work = *IslandRecords::FindWork(CharID);
    // Looks at the end time and not at the state, as a skip can bring the end forward while the
    // hunt is still marked Working.
    if (!IslandRecords::IsOver(IslandRecords::FindMission(work.MapID, work.MissionID)->EndTime))
        return IslandRecords::NotAllowed("the hunt of character " + std::to_string(CharID) + " runs");
    return ServerAPIResult::Success();
}

void HuntAreaRules::SkipHuntArea(int CharID, int SkipSec) {
    const WorkValueStateData& work = *IslandRecords::FindWork(CharID);
    MissionValueStateData& record = *IslandRecords::FindMission(work.MapID, work.MissionID);
    // The seconds are added with their sign: -300 moves an end of 12:10:00 to 12:05:00. A further
    // skip starts from the moved end, and the state and TotalSec stay as they are.
    record.EndTime = record.EndTime.AddSeconds(static_cast<double>(SkipSec));
}

// Finds the mission through the character's work, then pays and resets exactly as the normal
// collect does.
WorkFinishResult HuntAreaRules::FinishHuntArea_Song(int CharID) {
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    return Collect(*IslandRecords::FindMission(work.MapID, work.MissionID), work);
}
