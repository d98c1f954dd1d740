/*
 * Records special-point results directly in the live save. Both operations find the character's
 * work, then its mission, change SPClear under a guard that stops a settled result from being
 * replaced, and hand the record back to the getter.
 */
#include "player/work/WorkManager_Client.h"

#include <string>

#include "engine/base/Log.h"

WorkManager_Client::WorkManager_Client(std::shared_ptr<::WorkManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> WorkManager_Client::DoSPChallengeResult(int CharID, bool isClear,
                                                                      bool /*isRepeatApi*/) {
    engine::Log::Warning(std::string("SPChallenge結果儲存:") + (isClear ? "True" : "False"));
    const WorkValueStateData* work = getter_->FindWork(CharID);
    MissionValueStateData* mission = work != nullptr ? getter_->FindMission(*work) : nullptr;
    if (mission != nullptr && mission->HaveSPChallenge()) {
        // Only the first result counts: a failed song stores -1, and a later clear leaves it at
        // -1.
        if (mission->SPClear == 0)
            mission->SPClear = isClear ? 1 : -1;
        engine::Log::Warning("SPChallenge結果:" + std::to_string(mission->SPClear));
        getter_->SetMissionValueStateData(mission->MapID, mission->ID, *mission);
    }
    // Also reached when nothing was found or changed, so callers see success in those cases too.
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> WorkManager_Client::DoSPEventResult(int CharID, int isResult,
                                                                  bool /*isRepeatApi*/) {
    engine::Log::Warning("設定事件選項結果:" + std::to_string(isResult) + "___功能未完成");
    const WorkValueStateData* work = getter_->FindWork(CharID);
    MissionValueStateData* mission = work != nullptr ? getter_->FindMission(*work) : nullptr;
    // Checking for the event point first makes the SPEventData access below valid. Once SPClear is
    // 1 a second choice is ignored, so the first ChooseResult stays.
    if (mission != nullptr && mission->HaveSPEventPoint() && mission->SPClear != 1) {
        mission->SPClear = 1;
        mission->SPEventData->ChooseResult = isResult;
        getter_->SetMissionValueStateData(mission->MapID, mission->ID, *mission);
    }
    co_return ServerAPIResult::Success();
}
