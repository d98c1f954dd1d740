/*
 * Carries a mission point through its states: Idle to Working on a start, Working to Finish once
 * its points are decided, then removal or a return to Idle on collect. A mission and its
 * character's work are stored as a pair, mission.CharID leading to the work and work.MissionID
 * back to the mission, and the checks before a collect rely on that link. Progress counts cleared
 * points, and TasksFinish holds 0 while open, 1 when cleared and -1 when failed. Apply methods
 * dereference their lookups, so the matching check must have passed on the same save.
 */
#include "missions/points/MissionPointRules.h"

#include <cmath>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "missions/points/MissionPointSystem.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/profile/PlayerMissionCounters.h"
#include "player/services/PlayerServices.h"

namespace {

// Null when the island has no layout or the layout has no such area; CheckDoMissionPoint tests for
// it so that DoMissionPoint can dereference.
const HuntAreaSetting* HuntOf(int mapID, int huntID) {
    const MapData* layout = IslandRecords::Layout(mapID);
    return layout != nullptr ? layout->HuntAreaSetting.Find(huntID) : nullptr;
}

// Builds the work without storing it. The check uses it just to work out the stamina cost, the
// start also saves it.
WorkValueStateData NewWork(int mapID, const MissionValueStateData& mission, int CharID, int selectPropsID) {
    WorkValueStateData work =
        IslandRecords::NewWork(eWorkType::MissionPoint, mapID, CharID, selectPropsID, mission.ID);
    work.Mode = 1;
    return work;
}

// The character's work's mission, or null.
MissionValueStateData* MissionOfWork(int CharID) {
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    return work != nullptr ? IslandRecords::FindMission(work->MapID, work->MissionID) : nullptr;
}

// The outcome depends on points, not on time: with 3 points, Progress 3 decides it, and so does a
// TasksFinish of 1 or -1 at any Progress. An empty point list counts as decided at Progress 0.
bool IsDecided(const MissionValueStateData& mission) {
    return mission.Progress == static_cast<int>(mission.PointDatas.size()) || mission.TasksFinish != 0;
}

// Pays the mission's reward and experience; the work goes, the mission goes or is reset.
WorkFinishResult Collect(int mapID, MissionValueStateData mission, const WorkValueStateData& work,
                         bool payClearedSP) {
    // mission is this function's own copy, so it can still be read and altered after the saved
    // record is gone. The caller must pass a copy of the work too, since the saved one is removed
    // below.
    WorkFinishResult result;
    result.Work = work;
    EffectMathData numbers;
    // The effects turn the base experience into numbers.AddExp, so this must run before the
    // experience is added.
    EffectManager::DoEffectEnd(work, mission, MissionPointRules::CollectExp(mission), numbers);
    CharacterManager::AddExp(mission.CharID, numbers.AddExp, result.AddExpResult);
    // The special point's items join mission.Reward before AddItems and before the copy into
    // result, so they are both paid and reported.
    if (payClearedSP && mission.SPPointData && mission.SPClear == 1)
        mission.Reward.insert(mission.Reward.end(), mission.SPPointData->RewardItems.begin(),
                              mission.SPPointData->RewardItems.end());
    ItemManager::AddItems(mapID, mission.Reward, mission.CharID);
    // Copied before the reset below, so the result keeps the character, Progress and TasksFinish
    // that the reward was based on.
    result.Mission = mission;
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Remove_WorkValueStateData(mission.CharID);
    // Counts just the cleared points: with 3 points and Progress 2, those at index 0 and 1. The
    // second bound keeps the index inside the list if Progress is larger.
    for (int i = 0; i < mission.Progress && i < static_cast<int>(mission.PointDatas.size()); ++i) {
        const int id = mission.PointDatas[static_cast<size_t>(i)].ID;
        PlayerInfoManager::AddSearchPointUnlock(id);
        PlayerInfoManager::AddSearchPointFinishTimes(id);
    }
    PlayerMissionCounters::CountWork(PlayerMissionCounters::Work_MissionPoint);
    if (mission.TasksFinish == 1) {
        save.Remove_MissionValueStateData(mapID, mission.ID);
    } else {
        // A failed mission goes back to Idle with its points kept, so it can be started again.
        // Reward stays filled in the stored record, but both finish methods assign it anew before
        // they collect.
        mission.CharID = -1;
        mission.State = eMissionPointState::Idle;
        mission.TasksFinish = 0;
        mission.Progress = 0;
        save.Set_MissionValueStateData(mapID, mission.ID, mission);
    }
    return result;
}

ServerAPIResult CheckCollectable(const MissionValueStateData* mission, const std::string& id) {
    if (mission == nullptr || mission->WorkType != eWorkType::MissionPoint)
        return IslandRecords::NotFound("mission point " + id);
    if (mission->State != eMissionPointState::Finish)
        return IslandRecords::NotAllowed("mission point " + id + " is not finished");
    // The work must lead back to this mission. This lookup is also what lets the finish methods
    // dereference the character's work.
    const WorkValueStateData* work = IslandRecords::FindWork(mission->CharID);
    if (work == nullptr || work->WorkType != eWorkType::MissionPoint || work->MissionID != mission->ID)
        return IslandRecords::NotFound("the worker's work of mission point " + id);
    return ServerAPIResult::Success();
}

}  // namespace

int MissionPointRules::CollectExp(const MissionValueStateData& mission) {
    int exp = PlayerServices::Missions()->AddExp(mission.CostSta);
    // A failed mission pays half, rounded up: 15 becomes 7.5 and then 8.
    if (mission.TasksFinish == -1)
        exp = static_cast<int>(std::ceil(static_cast<double>(exp) * 0.5));
    return exp;
}

ServerAPIResult MissionPointRules::CheckDoMissionPoint(int mapID, const std::string& missionPointID,
                                                       int CharID, int selectPropsID) {
    const MissionValueStateData* mission = IslandRecords::FindMission(mapID, missionPointID);
    if (mission == nullptr || mission->WorkType != eWorkType::MissionPoint ||
        MissionPointSystem::IsTaskID(missionPointID))
        return IslandRecords::NotFound("mission point " + missionPointID + " of island " +
                                       std::to_string(mapID));
    if (mission->State != eMissionPointState::Idle)
        return IslandRecords::NotAllowed("mission point " + missionPointID + " is not idle");
    const HuntAreaSetting* hunt = HuntOf(mapID, mission->HuntID);
    if (hunt == nullptr)
        return IslandRecords::NotFound("hunting area " + std::to_string(mission->HuntID) + " of island " +
                                       std::to_string(mapID));
    if (ServerAPIResult free = IslandRecords::CheckFreeCharacter(CharID); !free.IsSuccess)
        return free;
    // The cost is worked out on a temporary work because the effects can depend on the character
    // and the prop; nothing is saved.
    EffectMathData data;
    EffectManager::HuntMissionStart(*hunt, NewWork(mapID, *mission, CharID, selectPropsID), *mission, data);
    if (!CharacterStaminaSystem::HasStamina(CharID, data.CostStamina))
        return IslandRecords::NotEnough("stamina of character " + std::to_string(CharID));
    // Without a chosen prop there is nothing to hold, and DoMissionPoint skips the deduction under
    // the same condition.
    if (IslandRecords::HasProp(selectPropsID) &&
        !ItemManager::CanSpend(mapID, {ItemValueStateData(selectPropsID, 1)}))
        return IslandRecords::NotEnough("prop " + std::to_string(selectPropsID));
    return ServerAPIResult::Success();
}

void MissionPointRules::DoMissionPoint(int mapID, const std::string& missionPointID, int CharID,
                                       int selectPropsID, int songID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // Edited as a copy and stored in one step further down, after its fields are set.
    MissionValueStateData mission = *IslandRecords::FindMission(mapID, missionPointID);
    const HuntAreaSetting& hunt = *HuntOf(mapID, mission.HuntID);
    // The chosen song goes to the last point alone; the others keep the challenge they have. An
    // existing challenge changes just its SongId, a missing one is created from the point's table
    // row.
    if (!mission.PointDatas.empty()) {
        SearchPointWorkingData& last = mission.PointDatas.back();
        if (last.MusicChallengeData) {
            last.MusicChallengeData->SongId = songID;
        } else {
            // Stands in when the table has no row for the point, so the reference passed on is
            // never made from a null pointer.
            static const SearchPointData missing;
            const SearchPointData* row = TableManager::SearchPointTable.GetData(last.ID);
            last.MusicChallengeData = MusicChallengeDataManager::CreationChallengeData_Hunt(
                row != nullptr ? *row : missing, songID);
        }
    }
    engine::Log::Warning("覆蓋歌曲ID" + std::to_string(songID));
    const engine::DateTime now = engine::DateTime::UtcNow();
    mission.CharID = CharID;
    mission.State = eMissionPointState::Working;
    mission.StartTime = now;
    // Start and end are the same moment: a mission point finishes by its pushes, not when a time
    // has run out.
    mission.EndTime = now;
    mission.TotalSec = -1;
    const WorkValueStateData work = NewWork(mapID, mission, CharID, selectPropsID);
    // Mission and work are saved together; with one of them missing, CheckCollectable would refuse
    // the collect later.
    save.Set_MissionValueStateData(mapID, missionPointID, mission);
    save.Set_WorkValueStateData(CharID, work);
    EffectMathData data;
    EffectManager::HuntMissionStart(hunt, work, mission, data);
    CharacterStaminaSystem::ReduceStamina(CharID, data.CostStamina);
    if (IslandRecords::HasProp(selectPropsID))
        ItemManager::ReduceItem(mapID, selectPropsID, 1);
}

ServerAPIResult MissionPointRules::CheckWorkProgressPush(int CharID) {
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    // Any work type but None passes, as long as its mission is saved.
    if (work == nullptr || work->WorkType == eWorkType::None)
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) + " has no work");
    if (MissionOfWork(CharID) == nullptr)
        return IslandRecords::NotFound("the mission " + work->MissionID + " of character " +
                                       std::to_string(CharID));
    return ServerAPIResult::Success();
}

void MissionPointRules::WorkProgressPush(int CharID, bool isClear) {
    // Edits the saved record through the pointer, so no Set call follows.
    MissionValueStateData& mission = *MissionOfWork(CharID);
    if (isClear) {
        mission.Progress += 1;
        // With 3 points, the first two clears leave the mission Working at Progress 1 and 2; the
        // third makes it 3, cleared and ready to collect.
        if (mission.Progress == static_cast<int>(mission.PointDatas.size())) {
            mission.TasksFinish = 1;
            mission.State = eMissionPointState::Finish;
        } else if (mission.TasksFinish != 0) {
            mission.State = eMissionPointState::Finish;
        }
    } else {
        // One point not cleared ends the mission at once. Progress is kept, so the points cleared
        // before it are still counted on collect.
        mission.TasksFinish = -1;
        mission.State = eMissionPointState::Finish;
    }
}

ServerAPIResult MissionPointRules::CheckSkipMissionPoint(int CharID, int SkipSec) {
    // The size of the push is judged first, so a bad SkipSec is refused whether or not the
    // character has a mission.
    if (ServerAPIResult push = AreaExploreRules::CheckPush(SkipSec); !push.IsSuccess)
        return push;
    if (MissionOfWork(CharID) == nullptr)
        return IslandRecords::NotFound("the mission of character " + std::to_string(CharID));
    return ServerAPIResult::Success();
}

void MissionPointRules::SkipMissionPoint(int CharID, int SkipSec) {
    MissionValueStateData& mission = *MissionOfWork(CharID);
    // Moves the end time and nothing else; State, Progress and TasksFinish stay as they are.
    mission.EndTime = mission.EndTime.AddSeconds(static_cast<double>(SkipSec));
}

bool MissionPointRules::CheckMissionPointFInish(int mapID, const std::string& missionPointID) {
    MissionValueStateData* mission = IslandRecords::FindMission(mapID, missionPointID);
    // Covers a record that is decided but still Working. A second call finds it in Finish and
    // answers false.
    if (mission == nullptr || mission->State != eMissionPointState::Working || !IsDecided(*mission))
        return false;
    mission->State = eMissionPointState::Finish;
    return true;
}

ServerAPIResult MissionPointRules::CheckFinishMissionPoint(int mapID, const std::string& missionPointID) {
    return CheckCollectable(IslandRecords::FindMission(mapID, missionPointID), missionPointID);
}

WorkFinishResult MissionPointRules::FinishMissionPoint(int mapID, const std::string& missionPointID) {
    // Both records are copied because Collect removes or replaces the saved ones.
    MissionValueStateData mission = *IslandRecords::FindMission(mapID, missionPointID);
    const WorkValueStateData work = *IslandRecords::FindWork(mission.CharID);
    // The reward list is chosen by the stored outcome, and the false below leaves out the special
    // point's items.
    mission.Reward = MissionPointSystem::GetTasksRewardItems(mission, mission.TasksFinish == 1);
    return Collect(mapID, std::move(mission), work, false);
}

ServerAPIResult MissionPointRules::CheckFinishMissionPoint_Song(int CharID) {
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    if (work == nullptr || work->WorkType != eWorkType::MissionPoint ||
        MissionPointSystem::IsTaskID(work->MissionID))
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) +
                                         " is not at a mission point");
    // The mission is found through the character's work here, then held to the same conditions as
    // a direct collect.
    return CheckCollectable(IslandRecords::FindMission(work->MapID, work->MissionID), work->MissionID);
}

WorkFinishResult MissionPointRules::FinishMissionPoint_Song(int CharID, bool isEndClear) {
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    MissionValueStateData mission = *IslandRecords::FindMission(work.MapID, work.MissionID);
    // The clear reward needs both the song's result and the stored outcome. With TasksFinish 1 and
    // isEndClear false the reward is that of a mission not cleared, while Collect still goes by
    // TasksFinish for the experience and the removal.
    const bool cleared = isEndClear && mission.TasksFinish == 1;
    mission.Reward = MissionPointSystem::GetTasksRewardItems(mission, cleared);
    // Passing true adds the special point's items when SPClear is 1, which FinishMissionPoint does
    // not do.
    return Collect(work.MapID, std::move(mission), work, true);
}
