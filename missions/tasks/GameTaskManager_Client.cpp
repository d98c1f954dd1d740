/*
 * Runs game tasks directly on the local save, with TaskRules doing both the checking and the
 * changing. Each operation is refused with the check's own result or carried out in full straight
 * after it. A collect has already updated the save when its popup opens, and the method completes
 * only when the popup task does.
 */
#include "missions/tasks/GameTaskManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "missions/services/MissionRewardPopup.h"
#include "missions/tasks/TaskRules.h"

namespace {

// Makes the shared rules use the game-task table and look for the task in the island's layout.
constexpr TaskRules::Kind Kind = TaskRules::Kind::GameTask;

}  // namespace

GameTaskManager_Client::GameTaskManager_Client(std::shared_ptr<GameTaskManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> GameTaskManager_Client::DoGameTask(int mapID, std::string gameTaskID,
                                                                 int CharID, int selectPropsID,
                                                                 std::vector<int> SongIds,
                                                                 bool /*isRepeatApi*/) {
    const ServerAPIResult check =
        TaskRules::CheckDoTask(Kind, mapID, gameTaskID, CharID, selectPropsID, SongIds);
    if (!check.IsSuccess)
        co_return check;
    // Relies on the check just passed: DoTask repeats none of its tests and returns no result.
    TaskRules::DoTask(Kind, mapID, gameTaskID, CharID, selectPropsID, SongIds);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> GameTaskManager_Client::FinishGameTask(int mapID, std::string gameTaskID,
                                                                     RewardCallBack rewardCallBack,
                                                                     bool /*isRepeatApi*/) {
    const ServerAPIResult check = TaskRules::CheckFinishTask(Kind, mapID, gameTaskID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // Safe to call only after the check, since FinishTask dereferences both the mission and the
    // work record. The result is a copy that the popup can read after those records are reset or
    // removed.
    const WorkFinishResult result = TaskRules::FinishTask(mapID, gameTaskID);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, rewardCallBack);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> GameTaskManager_Client::FinishGameTask_Song(int CharID, bool isEndClear,
                                                                          RewardCallBack rewardCallBack,
                                                                          bool /*isRepeatApi*/) {
    const ServerAPIResult check = TaskRules::CheckFinishTask_Song(Kind, CharID, isEndClear);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // The character alone is enough here, because its work record names the island and the task.
    const WorkFinishResult result = TaskRules::FinishTask_Song(CharID);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, rewardCallBack);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}
