/*
 * Sends achievement claims to the server and brings the reply into the local save. Both public
 * methods go through Claim, where the presence of a progress value selects the Singer request.
 * Claim prepares a request token, makes a local coin check, runs the call and merges the reply,
 * and shows the reward only if the operation succeeded. The reward popup is detached, so the
 * result returns without waiting for it.
 */
#include "missions/achievements/AchievementManager_Server.h"

#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "missions/achievements/AchievementManager_Client.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/items/EtcItemManager.h"
#include "widgets/popups/RewardUnlockPopup.h"

namespace {

using Client = Service::AchievementServiceClient;

// The first id of the item table's items.
constexpr int FirstItemID = 90001;

// What a claimed reward shows once the server granted it: an avatar (3) as a stack after the reward
// sound, a song, chart or character (4 to 9) in its unlock popup after the sound, an item (90001 on)
// as a stack; anything else nothing.
void ShowReward(const ItemValueStateData& reward) {
    // The sound is decided apart from the popup: item 90005 matches neither test here, yet reaches
    // the stack branch below and appears silently.
    if (reward.ID == EtcItemManager::ID_PlayerHead || RewardUnlockPopup::IsUnlock(reward.ID))
        SoundManager::Instance().PlaySound(eSound::RewardGem);
    if (RewardUnlockPopup::IsUnlock(reward.ID))
        MissionRewardPopup::ShowUnlock(reward, nullptr).Forget();
    else if (reward.ID == EtcItemManager::ID_PlayerHead || reward.ID >= FirstItemID)
        AchievementManager_Client::ShowStack(reward).Forget();
}

}  // namespace

// Builds the client for the given address and delegates to the constructor below.
AchievementManager_Server::AchievementManager_Server(std::shared_ptr<AchievementManager_Getter_Client> getter,
                                                     const std::string& serverUrl, int port)
    : AchievementManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes sole ownership of the client, which must not be null because Claim dereferences it.
AchievementManager_Server::AchievementManager_Server(std::shared_ptr<AchievementManager_Getter_Client> getter,
                                                     std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> AchievementManager_Server::GetReward(std::string achievementID,
                                                                   bool isRepeatApi) {
    // nullopt marks a plain claim; a progress of 0 would still count as a Singer claim, since
    // Claim tests for presence and not for the number.
    return Claim(std::move(achievementID), std::nullopt, isRepeatApi);
}

engine::Task<ServerAPIResult> AchievementManager_Server::GetReward_Singer(std::string achievementID,
                                                                          int progress, bool isRepeatApi) {
    return Claim(std::move(achievementID), progress, isRepeatApi);
}

engine::Task<ServerAPIResult> AchievementManager_Server::Claim(std::string achievementID,
                                                               std::optional<int> progress,
                                                               bool isRepeatApi) {
    // The key joins the endpoint with its arguments, so Singer claims with progress 5 and 6 have
    // different keys, and neither matches a plain claim for the same achievement.
    std::string token =
        progress
            ? APIManager::RequestTokenFor(isRepeatApi,
                                          APIManager::RequestKeyOf("IAchievementServiceApi/GetReward_Singer",
                                                                   achievementID, int32_t{*progress}))
            : APIManager::RequestTokenFor(
                  isRepeatApi, APIManager::RequestKeyOf("IAchievementServiceApi/GetReward", achievementID));
    // A failure here ends the claim before the server is called.
    if (ServerAPIResult coins = AchievementRules::CheckMusicCoins(achievementID); !coins.IsSuccess)
        co_return coins;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return progress ? c.GetReward_Singer(user, id, achievementID, *progress, request)
                            : c.GetReward(user, id, achievementID, request);
        },
        [](const wire::ResponseResult& reply) {
            // Items come first: if their merge reports false, player info, progress, rewards and
            // song counters are left alone and the false is handed back to the operation.
            if (!ServerOperation::MergeItems(reply, 0))
                return false;
            ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                    SaveDataSystem::Instance().Get_PlayerInfoDataShared());
            ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
            ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
            // Must follow the merges above, so the song counters are computed from the progress
            // and rewards just received.
            PlayerMissionManager::SetProgressSinger();
            return true;
        });
    const ServerAPIResult result = co_await std::move(run);
    if (result.IsSuccess) {
        // The reward is looked up by achievement and not read from the reply; without one, the
        // claim still succeeds but shows nothing.
        if (const std::optional<ItemValueStateData> reward = AchievementRules::RewardOf(achievementID))
            ShowReward(*reward);
    }
    co_return result;
}
