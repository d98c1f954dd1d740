/*
 * Runs activity tasks against the local save by pairing each TaskRules check with the operation it
 * guards. A failed check ends the call before the operation runs; after a passed one the save is
 * changed at once, with no suspension in between. The collects then wait for the reward popup
 * before they report success.
 */
#include "missions/tasks/ActivityTaskManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "missions/services/MissionRewardPopup.h"
#include "missions/tasks/TaskRules.h"

namespace {

// Selects the activity-task table and placement rule in TaskRules, whose checks serve both kinds
// of task.
constexpr TaskRules::Kind Kind = TaskRules::Kind::ActivityTask;

}  // namespace

ActivityTaskManager_Client::ActivityTaskManager_Client(
    std::shared_ptr<ActivityTaskManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> ActivityTaskManager_Client::DoActivityTask(int mapID,
                                                                         std::string activityTaskID,
                                                                         int CharID, int selectPropsID,
                                                                         std::vector<int> SongIds,
                                                                         bool /*isRepeatApi*/) {
    const ServerAPIResult check =
        TaskRules::CheckDoTask(Kind, mapID, activityTaskID, CharID, selectPropsID, SongIds);
    if (!check.IsSuccess)
        co_return check;
    // Needs the passed check above, because DoTask reads the task's table row without testing for
    // null.
    TaskRules::DoTask(Kind, mapID, activityTaskID, CharID, selectPropsID, SongIds);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> ActivityTaskManager_Client::FinishActivityTask(int mapID,
                                                                             std::string activityTaskID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool /*isRepeatApi*/) {
    const ServerAPIResult check = TaskRules::CheckFinishTask(Kind, mapID, activityTaskID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // FinishTask takes no kind, as the check has already tied the ID to an activity task. The save
    // changes here, before the popup is awaited.
    const WorkFinishResult result = TaskRules::FinishTask(mapID, activityTaskID);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, rewardCallBack);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> ActivityTaskManager_Client::FinishActivityTask_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool /*isRepeatApi*/) {
    const ServerAPIResult check = TaskRules::CheckFinishTask_Song(Kind, CharID, isEndClear);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // The island and task are read from the character's work record, which the check has just
    // found.
    const WorkFinishResult result = TaskRules::FinishTask_Song(CharID);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, rewardCallBack);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}
