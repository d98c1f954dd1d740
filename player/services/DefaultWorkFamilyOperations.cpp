/*
 * Applies skips and progress directly to the loaded save, sending no request. A character ID leads
 * to its work record, whose map ID and place or mission ID lead on to the area, building or
 * mission record to change. Skips shift end times and the progress push settles a mission's
 * outcome, while the finishes and the festival start just return a failure. A skip or push that
 * finds no record still reports success, so the result does not tell a caller whether anything
 * changed.
 */
#include "player/services/DefaultWorkFamilyOperations.h"

#include <string>

#include "core/services/defaults/DefaultServiceLog.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"

namespace {

// Null means the character has no work record. The const pointer keeps the work itself read-only:
// the operations below change only the records it points to.
const WorkValueStateData* WorkOf(int CharID) {
    return SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharID);
}

// Looks up the work's map first, then the key among that map's missions; null when either is
// absent. The pointer leads to the saved record itself, so writing through it changes the save.
MissionValueStateData* MissionOf(const WorkValueStateData& work, const std::string& key) {
    MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work.MapID);
    return map != nullptr ? map->MissionStateDatas.Find(key) : nullptr;
}

// Rebuilds the key of a place's mission from the work: map 2, place 7 and kind "AreaExplore" give
// "Mission_2_7_AreaExplore". The format must match the saved keys exactly, or the lookup finds
// nothing and the mission's end stays put.
std::string PlaceKey(const WorkValueStateData& work, const char* kind) {
    return "Mission_" + std::to_string(work.MapID) + "_" + std::to_string(work.PlaceID) + "_" + kind;
}

// AddSeconds returns the shifted time, so it has to be assigned back. A SkipSec of -600 turns an
// end of 12:30:00 into 12:20:00; there is no clamp against the current time.
void MoveEnd(engine::DateTime& end, int SkipSec) {
    end = end.AddSeconds(static_cast<double>(SkipSec));
}

// The same operation name goes to the log and into the failure message, so the two can be matched.
ServerAPIResult NotAvailable(const std::string& operation) {
    LogDefaultService(operation);
    return ServerAPIResult::Fail(0, operation + " is not available");
}

// Serves works that store their mission's key in MissionID, so no key is built and no work type is
// checked. The coroutine keeps operation as a bare pointer, which must outlive the task; the
// callers pass string literals.
engine::Task<ServerAPIResult> MoveMission(int CharID, int SkipSec, const char* operation) {
    LogDefaultService(operation);
    if (const WorkValueStateData* work = WorkOf(CharID)) {
        if (MissionValueStateData* mission = MissionOf(*work, work->MissionID))
            MoveEnd(mission->EndTime, SkipSec);
    }
    co_return ServerAPIResult::Success();
}

}  // namespace

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::SkipExplore(int CharID, int SkipSec,
                                                                       bool /*isRepeatApi*/) {
    LogDefaultService("AreaManager.SkipExplore");
    // The type check matters because PlaceID is an area ID only for an exploration; for a building
    // upgrade the same field selects a building.
    if (const WorkValueStateData* work = WorkOf(CharID);
        work != nullptr && work->WorkType == eWorkType::AreaExplore) {
        MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work->MapID);
        if (AreaValueStateData* area = map != nullptr ? map->AreaStateDatas.Find(work->PlaceID) : nullptr)
            MoveEnd(area->EndTime, SkipSec);
        // The exploration's end is stored twice, on the area and on its mission. Both move by the
        // same amount to stay in step, and each is tested separately, so one missing record does
        // not block the other.
        if (MissionValueStateData* mission = MissionOf(*work, PlaceKey(*work, "AreaExplore")))
            MoveEnd(mission->EndTime, SkipSec);
    }
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::FinishExplore_Song(int /*CharID*/, RewardCallBack,
                                                                              bool /*isRepeatApi*/) {
    // The reward callback is left unnamed and is never called, so the caller has to act on the
    // returned failure.
    co_return NotAvailable("AreaManager.FinishExplore_Song");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::SkipUpgrade(int CharID, int SkipSec,
                                                                       bool /*isRepeatApi*/) {
    LogDefaultService("BuildingManager.SkipUpgrade");
    // Follows the same path as SkipExplore, with PlaceID now read as a building ID and the mission
    // key ending in "BuildingUpgrade".
    if (const WorkValueStateData* work = WorkOf(CharID);
        work != nullptr && work->WorkType == eWorkType::BuildingUpgrade) {
        MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work->MapID);
        if (BuildingValueStateData* building =
                map != nullptr ? map->BuildingStateDatas.Find(work->PlaceID) : nullptr)
            MoveEnd(building->EndTime, SkipSec);
        if (MissionValueStateData* mission = MissionOf(*work, PlaceKey(*work, "BuildingUpgrade")))
            MoveEnd(mission->EndTime, SkipSec);
    }
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::FinishUpgrade_Song(int /*CharID*/, RewardCallBack,
                                                                              bool /*isRepeatApi*/) {
    co_return NotAvailable("BuildingManager.FinishUpgrade_Song");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::SkipHuntArea(int CharID, int SkipSec,
                                                                        bool /*isRepeatApi*/) {
    // Hands back the helper's task directly; this method is not a coroutine itself.
    return MoveMission(CharID, SkipSec, "HuntAreaManager.SkipHuntArea");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::FinishHuntArea_Song(int /*CharID*/,
                                                                               bool /*isEndClear*/,
                                                                               RewardCallBack,
                                                                               bool /*isRepeatApi*/) {
    co_return NotAvailable("HuntAreaManager.FinishHuntArea_Song");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::SkipMissionPoint(int CharID, int SkipSec,
                                                                            bool /*isRepeatApi*/) {
    return MoveMission(CharID, SkipSec, "MissionPointManager.SkipMissionPoint");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::WorkProgressPush(int CharID, bool isClear,
                                                                            bool /*isRepeatApi*/) {
    LogDefaultService("MissionPointManager.WorkProgressPush");
    const WorkValueStateData* work = WorkOf(CharID);
    MissionValueStateData* mission = work != nullptr ? MissionOf(*work, work->MissionID) : nullptr;
    // No work or no mission record leaves nothing to advance, which is reported as success rather
    // than as an error.
    if (mission == nullptr)
        co_return ServerAPIResult::Success();
    if (!isClear) {
        // TasksFinish holds the outcome: 0 while open, 1 once the points are done, -1 after a
        // failure. A failed push overwrites even an earlier 1.
        mission->TasksFinish = -1;
        mission->State = eMissionPointState::Finish;
    } else if (mission->TasksFinish != 0) {
        // The outcome is already decided, so a further clear neither raises Progress nor turns a
        // -1 into a 1.
        mission->State = eMissionPointState::Finish;
    } else {
        mission->Progress += 1;
        // With three points, Progress goes from 0 to 1, 2 and 3: the first two clears leave State
        // alone and the third finishes the mission. An empty point list finishes on the first
        // clear, since 1 >= 0.
        if (mission->Progress >= static_cast<int>(mission->PointDatas.size())) {
            mission->TasksFinish = 1;
            mission->State = eMissionPointState::Finish;
        }
    }
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::FinishMissionPoint_Song(int /*CharID*/,
                                                                                   bool /*isEndClear*/,
                                                                                   RewardCallBack,
                                                                                   bool /*isRepeatApi*/) {
    co_return NotAvailable("MissionPointManager.FinishMissionPoint_Song");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::FinishGameTask_Song(int /*CharID*/,
                                                                               bool /*isEndClear*/,
                                                                               RewardCallBack,
                                                                               bool /*isRepeatApi*/) {
    co_return NotAvailable("GameTaskManager.FinishGameTask_Song");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::FinishActivityTask_Song(int /*CharID*/,
                                                                                   bool /*isEndClear*/,
                                                                                   RewardCallBack,
                                                                                   bool /*isRepeatApi*/) {
    co_return NotAvailable("ActivityTaskManager.FinishActivityTask_Song");
}

engine::Task<ServerAPIResult> DefaultWorkFamilyOperations::StartFestival(int /*CharID*/, bool /*isEndClear*/,
                                                                         RewardCallBack,
                                                                         bool /*isRepeatApi*/) {
    // Refused like the finishes: the save stays unchanged and the callback does not run.
    co_return NotAvailable("FestivalManager.StartFestival");
}
