/*
 * Holds the rules for starting and collecting tasks, shared by game tasks and activity tasks, with
 * Kind choosing the table. A started task is kept in two records: the mission, stored by island
 * and task ID, and the work, stored by character. Each operation is split into a check that
 * returns a refusal and an action that assumes the check has passed and dereferences rows and
 * records without testing them. Both ways of collecting meet in Collect, which pays the reward and
 * then removes the mission or makes it idle again.
 */
#include "missions/tasks/TaskRules.h"

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "missions/points/MissionPointRules.h"
#include "missions/points/MissionPointSystem.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

// The two kinds are placed differently. An activity task names its island in its own row and must
// also be usable, while a game task belongs to an island if one of the points in that island's
// layout names it. An island without a layout has no game tasks.
bool PlacedOn(TaskRules::Kind kind, int mapID, const std::string& taskID) {
    if (kind == TaskRules::Kind::ActivityTask) {
        const ActivityTaskData* row = TableManager::ActivityTaskTable.GetData(taskID);
        return row != nullptr && row->Mapid == mapID && TableManager::ActivityTaskTable.IsUsable(taskID);
    }
    const MapData* layout = IslandRecords::Layout(mapID);
    if (layout == nullptr)
        return false;
    for (const auto& [id, point] : layout->GameTaskPointSettings) {
        if (point.GameTaskID == taskID)
            return true;
    }
    return false;
}

// Builds the work record without saving it, so that CheckDoTask can work out costs from the same
// kind of record that DoTask later stores.
WorkValueStateData NewWork(int mapID, const std::string& taskID, int CharID, int selectPropsID) {
    WorkValueStateData work =
        IslandRecords::NewWork(eWorkType::MissionPoint, mapID, CharID, selectPropsID, taskID);
    work.Mode = 1;
    return work;
}

// Dereferences the table row, so the caller must already know that the ID exists for this kind.
EffectMathData StartNumbers(TaskRules::Kind kind, const std::string& taskID, const WorkValueStateData& work) {
    EffectMathData data;
    if (kind == TaskRules::Kind::ActivityTask)
        EffectManager::ActivityTaskStart(*TableManager::ActivityTaskTable.GetData(taskID), work, data);
    else
        EffectManager::GameTaskStart(*TableManager::GameTaskTable.GetData(taskID), work, data);
    return data;
}

size_t PointCount(TaskRules::Kind kind, const std::string& taskID) {
    if (kind == TaskRules::Kind::ActivityTask)
        return TableManager::ActivityTaskTable.GetData(taskID)->Pointidlist.size();
    return TableManager::GameTaskTable.GetData(taskID)->Pointidlist.size();
}

// Pays out a task and closes its records. The mission is taken by value because it is edited on
// the way, and the caller gets a copy made before the reset.
WorkFinishResult Collect(int mapID, MissionValueStateData mission, const WorkValueStateData& work) {
    WorkFinishResult result;
    result.Work = work;
    // Set first, because the effect step and the item grant below both read the mission with its
    // reward filled in.
    mission.Reward = MissionPointSystem::GetTasksRewardItems(mission, mission.TasksFinish == 1);
    EffectMathData numbers;
    EffectManager::DoEffectEnd(work, mission, MissionPointRules::CollectExp(mission), numbers);
    CharacterManager::AddExp(work.CharID, numbers.AddExp, result.AddExpResult);
    ItemManager::AddItems(mapID, mission.Reward, work.CharID);
    // Copied before the reset further down, so that the popup still sees the character and
    // progress of the collected run.
    result.Mission = mission;
    SaveDataSystem& save = SaveDataSystem::Instance();
    // The work parameter can refer to the saved record itself, as when FinishTask calls, so it
    // must not be read after this removal.
    save.Remove_WorkValueStateData(work.CharID);
    // Only points already passed count: with Progress 2 and three points, the first two are
    // unlocked and counted. The size test keeps a Progress above the number of points in range.
    for (int i = 0; i < mission.Progress && i < static_cast<int>(mission.PointDatas.size()); ++i) {
        const int id = mission.PointDatas[static_cast<size_t>(i)].ID;
        PlayerInfoManager::AddSearchPointUnlock(id);
        PlayerInfoManager::AddSearchPointFinishTimes(id);
    }
    PlayerMissionCounters::CountWork(PlayerMissionCounters::Work_MissionPoint);
    // A completed task is listed as finished and loses its record; the list is what stops
    // CheckDoTask and MakeTaskMissions from offering it again. Both kinds share this list, and the
    // test keeps an ID from being added twice.
    if (mission.TasksFinish == 1) {
        std::vector<std::string>& finished = save.Get_PlayerInfoData().FinishGameTaskList;
        if (!PlayerInfoManager::HaveFinishGameTaskList(mission.ID))
            finished.push_back(mission.ID);
        save.Remove_MissionValueStateData(mapID, mission.ID);
    } else {
        // An uncompleted task stays on the island and can be started again, with no character and
        // with its progress back at zero.
        mission.CharID = -1;
        mission.State = eMissionPointState::Idle;
        mission.TasksFinish = 0;
        mission.Progress = 0;
        // The ID is copied out because the mission that holds it is moved in the same call.
        const std::string id = mission.ID;
        save.Set_MissionValueStateData(mapID, id, std::move(mission));
    }
    return result;
}

}  // namespace

bool TaskRules::IsTask(Kind kind, const std::string& taskID) {
    return kind == Kind::ActivityTask ? TableManager::ActivityTaskTable.ContainsKey(taskID)
                                      : TableManager::GameTaskTable.ContainsKey(taskID);
}

ServerAPIResult TaskRules::CheckDoTask(Kind kind, int mapID, const std::string& taskID, int CharID,
                                       int selectPropsID, const std::vector<int>& SongIds) {
    // The table test comes first and guards the row lookups in PointCount and StartNumbers below.
    if (!IsTask(kind, taskID) || !PlacedOn(kind, mapID, taskID))
        return IslandRecords::NotFound("task " + taskID + " of island " + std::to_string(mapID));
    if (PlayerInfoManager::HaveFinishGameTaskList(taskID))
        return IslandRecords::NotAllowed("task " + taskID + " is completed");
    // No record is fine, as the task may not have been created yet. An existing one must be Idle
    // or Hide, so a running or uncollected task is refused.
    const MissionValueStateData* record = IslandRecords::FindMission(mapID, taskID);
    if (record != nullptr && record->State != eMissionPointState::Idle &&
        record->State != eMissionPointState::Hide)
        return IslandRecords::NotAllowed("task " + taskID + " is not idle");
    // Songs are matched to points by position, so two songs for three points pass and four are
    // refused.
    if (SongIds.size() > PointCount(kind, taskID))
        return IslandRecords::NotAllowed("more songs than the points of task " + taskID);
    if (ServerAPIResult free = IslandRecords::CheckFreeCharacter(CharID); !free.IsSuccess)
        return free;
    // Works out the cost from a trial work record that includes the chosen prop, so that effects
    // tied to the record are counted before anything is saved.
    const EffectMathData data = StartNumbers(kind, taskID, NewWork(mapID, taskID, CharID, selectPropsID));
    if (!CharacterStaminaSystem::HasStamina(CharID, data.CostStamina))
        return IslandRecords::NotEnough("stamina of character " + std::to_string(CharID));
    if (IslandRecords::HasProp(selectPropsID) &&
        !ItemManager::CanSpend(mapID, {ItemValueStateData(selectPropsID, 1)}))
        return IslandRecords::NotEnough("prop " + std::to_string(selectPropsID));
    if (ItemManager::IsItemFull(mapID))
        return IslandRecords::NotEnough("room in the storage of island " + std::to_string(mapID));
    return ServerAPIResult::Success();
}

void TaskRules::DoTask(Kind kind, int mapID, const std::string& taskID, int CharID, int selectPropsID,
                       const std::vector<int>& SongIds) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // Works on a copy, so the saved mission changes only when the whole edited record is written
    // back below. The pointer is not tested for null.
    MissionValueStateData task = kind == Kind::ActivityTask
                                     ? *save.Get_MissionValueStateData_ActivityTask(mapID, taskID)
                                     : *save.Get_MissionValueStateData_GameTask(mapID, taskID);
    // Gives song i to point i. With songs 7 and 9 and three points, the first two points are
    // handled and the third is left alone. A point without challenge data gets a new one, a SongId
    // of -1 is filled in, and a song already set is kept.
    for (size_t i = 0; i < SongIds.size() && i < task.PointDatas.size(); ++i) {
        SearchPointWorkingData& point = task.PointDatas[i];
        if (!point.MusicChallengeData) {
            // Stands in when the point has no table row; it is static, so the one empty row is
            // shared by all calls.
            static const SearchPointData missing;
            const SearchPointData* pointRow = TableManager::SearchPointTable.GetData(point.ID);
            point.MusicChallengeData = MusicChallengeDataManager::CreationChallengeData_Hunt(
                pointRow ? *pointRow : missing, SongIds[i]);
        } else if (point.MusicChallengeData->SongId == -1) {
            point.MusicChallengeData->SongId = SongIds[i];
        }
    }
    const engine::DateTime now = engine::DateTime::UtcNow();
    task.State = eMissionPointState::Working;
    task.CharID = CharID;
    task.StartTime = now;
    task.EndTime = now;
    task.TotalSec = -1;
    const WorkValueStateData work = NewWork(mapID, taskID, CharID, selectPropsID);
    // The task is moved from here, so every edit to it must come before this line.
    save.Set_MissionValueStateData(mapID, taskID, std::move(task));
    save.Set_WorkValueStateData(CharID, work);
    // Uses the same function as the check, so the stamina taken is worked out by the same rule as
    // the stamina tested.
    const EffectMathData data = StartNumbers(kind, taskID, work);
    CharacterStaminaSystem::ReduceStamina(CharID, data.CostStamina);
    if (IslandRecords::HasProp(selectPropsID))
        ItemManager::ReduceItem(mapID, selectPropsID, 1);
}

// Creates the missing task missions of an island and tells whether there were any. Finished tasks
// and those with a record are skipped, so a second call, or a task named by two layout points,
// does not make a mission twice.
bool TaskRules::MakeTaskMissions(int mapID) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    bool made = false;
    const auto make = [&](Kind kind, const std::string& taskID) {
        if (PlayerInfoManager::HaveFinishGameTaskList(taskID) ||
            save.Contains_MissionValueStateData(mapID, taskID))
            return;
        // The getter is called for its effect of creating the record; it runs before made is
        // tested, so an earlier success does not skip later tasks.
        const MissionValueStateData* mission =
            kind == Kind::ActivityTask ? save.Get_MissionValueStateData_ActivityTask(mapID, taskID)
                                       : save.Get_MissionValueStateData_GameTask(mapID, taskID);
        made = made || mission != nullptr;
    };
    if (const MapData* layout = IslandRecords::Layout(mapID)) {
        for (const auto& [id, point] : layout->GameTaskPointSettings) {
            if (IsTask(Kind::GameTask, point.GameTaskID))
                make(Kind::GameTask, point.GameTaskID);
        }
    }
    for (const std::string& taskID : TableManager::ActivityTaskTable.ListID()) {
        if (PlacedOn(Kind::ActivityTask, mapID, taskID))
            make(Kind::ActivityTask, taskID);
    }
    return made;
}

ServerAPIResult TaskRules::CheckFinishTask(Kind kind, int mapID, const std::string& taskID) {
    const MissionValueStateData* record = IslandRecords::FindMission(mapID, taskID);
    if (record == nullptr || !IsTask(kind, taskID))
        return IslandRecords::NotFound("task " + taskID + " of island " + std::to_string(mapID));
    if (record->State != eMissionPointState::Finish)
        return IslandRecords::NotAllowed("task " + taskID + " has not ended");
    // The mission and the work must point at each other: the character's work has to name this
    // task on this island, or its reward would be paid against another job.
    const WorkValueStateData* work = IslandRecords::FindWork(record->CharID);
    if (work == nullptr || work->MissionID != taskID || work->MapID != mapID)
        return IslandRecords::NotFound("the worker's work of task " + taskID);
    return ServerAPIResult::Success();
}

WorkFinishResult TaskRules::FinishTask(int mapID, const std::string& taskID) {
    // A copy, because Collect goes on to reset or remove the saved mission.
    const MissionValueStateData record = *IslandRecords::FindMission(mapID, taskID);
    return Collect(mapID, record, *IslandRecords::FindWork(record.CharID));
}

// Starts from the character's work rather than from a task ID. The mission's state is not tested,
// so with isEndClear false an uncompleted task can be collected for the progress made; with it
// true, TasksFinish must be 1.
ServerAPIResult TaskRules::CheckFinishTask_Song(Kind kind, int CharID, bool isEndClear) {
    const WorkValueStateData* work = IslandRecords::FindWork(CharID);
    if (work == nullptr || work->WorkType != eWorkType::MissionPoint || !IsTask(kind, work->MissionID))
        return IslandRecords::NotAllowed("character " + std::to_string(CharID) + " is not on such a task");
    const MissionValueStateData* record = IslandRecords::FindMission(work->MapID, work->MissionID);
    if (record == nullptr || record->CharID != CharID)
        return IslandRecords::NotFound("the task of character " + std::to_string(CharID));
    if (isEndClear && record->TasksFinish != 1)
        return IslandRecords::NotAllowed("task " + work->MissionID + " is not cleared");
    return ServerAPIResult::Success();
}

WorkFinishResult TaskRules::FinishTask_Song(int CharID) {
    // Copied so that the island and task IDs stay valid while Collect removes the saved work.
    const WorkValueStateData work = *IslandRecords::FindWork(CharID);
    return Collect(work.MapID, *IslandRecords::FindMission(work.MapID, work.MissionID), work);
}
