/*
 * Settles achievement claims on the device: check, take the reward, compute the song counters
 * again, show the popup. A failed check is returned as it is, before a later step runs. The popup
 * is awaited, so the caller receives success only after its task has finished.
 */
#include "missions/achievements/AchievementManager_Client.h"

#include "data/tables/manager/TableManager.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/services/MissionRewardPopup.h"

engine::Task<void> AchievementManager_Client::ShowStack(ItemValueStateData stack) {
    return MissionRewardPopup::ShowRewardStack(stack, nullptr);
}

engine::Task<ServerAPIResult> AchievementManager_Client::GetReward(std::string achievementID,
                                                                   bool /*isRepeatApi*/) {
    const ServerAPIResult check = AchievementRules::CheckGetReward(achievementID, true);
    if (!check.IsSuccess)
        co_return check;
    const ItemValueStateData reward = AchievementRules::GetReward(achievementID);
    // Done before the popup, so the counters are already current while it is on screen.
    PlayerMissionManager::SetProgressSinger();
    engine::Task<void> shown = ShowStack(reward);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> AchievementManager_Client::GetReward_Singer(std::string achievementID,
                                                                          int progress,
                                                                          bool /*isRepeatApi*/) {
    // Checked before the counter is written, so a refused claim never reaches SetProgress.
    const ServerAPIResult check = AchievementRules::CheckGetReward(achievementID, false);
    if (!check.IsSuccess)
        co_return check;
    const AchievementData& row = *TableManager::AchievementTable.GetData(achievementID);
    // Written ahead of GetReward, so the reward is taken with the reported progress already
    // recorded.
    PlayerMissionManager::SetProgress(row.Condition, row.Conditionsub, progress);
    const ItemValueStateData reward = AchievementRules::GetReward(achievementID);
    PlayerMissionManager::SetProgressSinger();
    engine::Task<void> shown = ShowStack(reward);
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}
