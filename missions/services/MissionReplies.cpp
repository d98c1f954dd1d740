/*
 * Writes the records of a server's work reply into the save for a mission's start, a mission's
 * collect and a task's collect. Each merge runs its transformers in a fixed order and returns
 * false at the first checked one that fails; nothing here undoes what was merged before it. Both
 * collects drop the worker's work as their last step, so a false return never reaches that
 * removal.
 */
#include "missions/services/MissionReplies.h"

#include "data/save/SaveDataSystem.h"
#include "island/base/work/IslandRecords.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/map/MapManager.h"

bool MissionReplies::MergeStart(const wire::ResponseResult& reply, int mapID, int worker,
                                const std::string& missionID) {
    // The chain short-circuits: when the character fails to merge, neither the mission nor the
    // items are tried.
    return ApiSaveTranformer::Transform_Work(reply.ResultData, worker) &&
           ApiSaveTranformer::Transform_Character(reply.ResultData, worker) &&
           ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID, missionID) &&
           ServerOperation::MergeItems(reply, mapID);
}

bool MissionReplies::MergeCollect(const wire::ResponseResult& reply, int mapID, int worker,
                                  const std::string& missionID, bool removeMission) {
    if (!ApiSaveTranformer::Transform_Character(reply.ResultData, worker) ||
        !ServerOperation::MergeItems(reply, mapID))
        return false;
    SaveDataSystem& save = SaveDataSystem::Instance();
    // The profile and player mission merges do not decide the result; only the character, the
    // items and a kept mission's record do.
    ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData, save.Get_PlayerInfoDataShared());
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    if (removeMission)
        save.Remove_MissionValueStateData(mapID, missionID);
    else if (!ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID, missionID))
        return false;
    save.Remove_WorkValueStateData(worker);
    return true;
}

// Every character, the items, the profile, every island and the player missions; the island's
// experience change is noted for its level-up; the task stays (the server's record) or goes when
// completed; the work goes.
bool MissionReplies::MergeTaskCollect(const wire::ResponseResult& reply, int mapID,
                                      const WorkFinishResult& finish) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // The old level and experience are copied into the change before Transform_Map runs, because
    // the island's record may hold new values afterwards. An island without a record counts as a
    // default record's level with 0 experience.
    const MapValueStateData* before = IslandRecords::FindMap(mapID);
    MapAddExpResult change;
    change.MapID = mapID;
    change.OldLevel = before != nullptr ? before->Level : MapValueStateData().Level;
    change.OldExp = before != nullptr ? before->Exp : 0;
    if (!ApiSaveTranformer::Transform_Character_All(reply.ResultData) ||
        !ServerOperation::MergeItems(reply, mapID))
        return false;
    ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData, save.Get_PlayerInfoDataShared());
    if (!ApiSaveTranformer::Transform_Map(reply.ResultData, mapID))
        return false;
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    // Looked up afresh after the merge. Going from level 3 with 40 experience to level 4 with 10,
    // the change carries 3 to 4 and 40 to 10, and the listeners hear 4, then 10. MapManager gets
    // the change before either event fires.
    if (const MapValueStateData* after = IslandRecords::FindMap(mapID)) {
        change.NewLevel = after->Level;
        change.NewExp = after->Exp;
        MapManager::AddMapAddExpResult(change);
        MapManager::OnMapLevelChange().Invoke(after->Level);
        MapManager::OnMapExpChange().Invoke(after->Exp);
    }
    // Completion is read from the finish passed in, not from the reply: a TasksFinish of 1 removes
    // the task, and with another value the reply must hold its record.
    if (finish.Mission.TasksFinish != 1) {
        if (!ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID, finish.Mission.ID))
            return false;
    } else {
        save.Remove_MissionValueStateData(mapID, finish.Mission.ID);
    }
    save.Remove_WorkValueStateData(finish.Mission.CharID);
    return true;
}
