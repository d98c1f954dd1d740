/*
 * Decides whether an achievement's reward may be claimed, then pays it. CheckGetReward reads the
 * table row, the coin room, the counter and the kept reward record without writing; GetReward then
 * adds the item and stores the new state. The two run in that order on the same id.
 */
#include "missions/achievements/AchievementRules.h"

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "player/items/ItemManager.h"

std::optional<ItemValueStateData> AchievementRules::RewardOf(const std::string& achievementID) {
    const AchievementData* row = TableManager::AchievementTable.GetData(achievementID);
    if (row == nullptr)
        return std::nullopt;
    return ItemValueStateData(row->Reward, row->Rewardvalue);
}

ServerAPIResult AchievementRules::CheckMusicCoins(const std::string& achievementID) {
    const std::optional<ItemValueStateData> reward = RewardOf(achievementID);
    // The sum is taken in long long and compared with 10000: 9990 coins + 10 pass, 9990 + 11 give
    // 1102.
    if (reward && reward->ID == ItemManager::MusicCoin &&
        static_cast<long long>(ItemManager::MusicCoinCount()) + reward->Cnt > MusicCoinCap + 1)
        return ServerAPIResult::Fail(MusicCoinFull, "Music Coin Full");
    return ServerAPIResult::Success();
}

ServerAPIResult AchievementRules::CheckGetReward(const std::string& achievementID, bool checkTarget) {
    const AchievementData* row = TableManager::AchievementTable.GetData(achievementID);
    if (row == nullptr)
        return ServerAPIResult::Fail(AchievementError, "Achievement not finish");
    if (ServerAPIResult coins = CheckMusicCoins(achievementID); !coins.IsSuccess)
        return coins;
    if (checkTarget &&
        PlayerMissionManager::GetProgress(row->Condition, row->Conditionsub) < row->Targetvalue)
        return ServerAPIResult::Fail(AchievementError, "Achievement not finish");
    // No record means the reward was never taken, so a null state passes.
    const PlayerMissionRewardData* state =
        SaveDataSystem::Instance().SaveData.PlayerMissionRewardDatas.Find(achievementID);
    if (state != nullptr && state->RewardState == PlayerMissionRewardData::RewardState_GetReward)
        return ServerAPIResult::Fail(AchievementError, "Achievement is already rewarded");
    return ServerAPIResult::Success();
}

ItemValueStateData AchievementRules::GetReward(const std::string& achievementID) {
    // The optional is dereferenced untested: the id must have a table row.
    const ItemValueStateData reward = *RewardOf(achievementID);
    ItemManager::AddItem(0, reward);
    // The reward event raised here leaves the row taken, since Reached refuses this state.
    PlayerMissionManager::SetRewardState(achievementID, PlayerMissionRewardData::RewardState_GetReward);
    return reward;
}
