/*
 * Turns a server reply into local records for timed works. FinishOf and WorkOf only convert parts
 * of the reply and return them, while MergeCollect writes to the save and then drops the collected
 * work and its mission.
 */
#include "island/base/work/WorkReplies.h"

#include "data/save/SaveDataSystem.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

WorkFinishResult WorkReplies::FinishOf(const wire::ResponseResult& reply) {
    WorkFinishResult finish;
    finish.AddExpResult = ApiResponseDataHelper::TransformCharacterAddExpResult(reply.CharacterAddExpResult);
    // A record that does not convert leaves the default-made field in place, here and in the three
    // blocks below, so the caller gets a whole struct with blank parts rather than a failure.
    if (auto area = ApiResponseDataHelper::TransformAreaValueStateData(reply.OldAreaValueStateData))
        finish.OldArea = *area;
    if (auto building =
            ApiResponseDataHelper::TransformBuildingValueStateData(reply.OldBuildingValueStateData))
        finish.OldBuilding = *building;
    if (auto work = ApiResponseDataHelper::TransformApiWorkValueStateData(reply.TempWorkValueStateData))
        finish.Work = *work;
    if (auto mission = ApiResponseDataHelper::TransformMissionValueStateData(reply.TempMissionValueStateData))
        finish.Mission = *mission;
    return finish;
}

std::optional<WorkValueStateData> WorkReplies::WorkOf(const wire::ResponseResult& reply, int CharID) {
    if (!reply.ResultData || !reply.ResultData->WorkValueStateDatas)
        return std::nullopt;
    // The records are keyed by the character id as decimal text: character 12 is looked up as
    // "12".
    const auto* work = reply.ResultData->WorkValueStateDatas->Find(std::to_string(CharID));
    if (work == nullptr)
        return std::nullopt;
    return ApiResponseDataHelper::TransformApiWorkValueStateData(*work);
}

bool WorkReplies::MergeCollect(const wire::ResponseResult& reply, int mapID, int worker,
                               const std::string& missionID) {
    // The character is merged before the items, and a failure in either returns before the
    // removals, so the work and its mission stay in the save.
    if (!ApiSaveTranformer::Transform_Character(reply.ResultData, worker) ||
        !ServerOperation::MergeItems(reply, mapID))
        return false;
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Remove_WorkValueStateData(worker);
    save.Remove_MissionValueStateData(mapID, missionID);
    return true;
}
