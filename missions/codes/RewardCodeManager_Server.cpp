#include "missions/codes/RewardCodeManager_Server.h"

#include "data/merge/ApiSaveTranformer.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "missions/services/MissionRewardPopup.h"
#include "player/api/ServerOperation.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "songs/SongLib.h"
#include "songs/SongServices.h"

namespace {

using Client = Service::RewardCodeServiceClient;
using RType = wire::eRewardCode_Reward_RType;

}  // namespace

RewardCodeManager_Server::RewardCodeManager_Server(std::shared_ptr<RewardCodeManager_Getter_Client> getter,
                                                   const std::string& serverUrl, int port)
    : RewardCodeManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

RewardCodeManager_Server::RewardCodeManager_Server(std::shared_ptr<RewardCodeManager_Getter_Client> getter,
                                                   std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

std::optional<ItemValueStateData> RewardCodeManager_Server::CurrencyOf(
    const wire::RewardCode_RewardData& reward) {
    if (reward.RValue <= 0)
        return std::nullopt;
    switch (reward.RType()) {
        case RType::Money:
            return ItemValueStateData(ItemManager::MoneyID, reward.RValue);
        case RType::MusicCoin:
            return ItemValueStateData(ItemManager::MusicCoin, reward.RValue);
        case RType::FreeGem:
            return ItemValueStateData(ItemManager::FreeGem, reward.RValue);
        case RType::Moonstone:
            return ItemValueStateData(ItemManager::MoonStone, reward.RValue);
        default:
            return std::nullopt;
    }
}

void RewardCodeManager_Server::ShowReward(std::vector<wire::RewardCode_RewardData> rewards, size_t index) {
    if (index >= rewards.size())
        return;
    const wire::RewardCode_RewardData reward = rewards[index];
    std::function<void()> next = [rewards, index] { ShowReward(rewards, index + 1); };
    const int kind = reward.SerialRType;
    if (kind == 0 || kind == 1 || kind == 2 || kind == 4) {
        if (const std::optional<ItemValueStateData> stack = CurrencyOf(reward))
            MissionRewardPopup::ShowRewardStack(*stack, std::move(next)).Forget();
        else
            next();
        return;
    }
    if (kind == 11 || (kind >= 12 && kind <= 15)) {
        const bool open = kind == 11 ? SongLib::CheckIsSongOpen(reward.RValue)
                                     : SongLib::CheckIsChartOpen(reward.RValue, kind - 10);
        if (!open) {
            engine::Log::Warning("Error_NotOpenContent: song " + std::to_string(reward.RValue));
            return;
        }
        if (kind == 11)
            SongServices::UnlockPresentation()->ShowSongUnlock(reward.RValue, std::move(next));
        else
            SongServices::UnlockPresentation()->ShowChartUnlock(reward.RValue, kind - 10, std::move(next));
        return;
    }
    if (kind == 10) {
        engine::Log::Warning("RewardCodeManager: the song pack SongPack" + std::to_string(reward.RValue) +
                             " is granted; its popup is the shop's");
        next();
    }
}

engine::Task<ServerAPIResult> RewardCodeManager_Server::UseRewardCode(std::string rewardCodeID,
                                                                      bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IRewardCodeServiceApi/UseRewardCode", rewardCodeID));
    std::vector<wire::RewardCode_RewardData> rewards;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.UseRewardCode(user, id, rewardCodeID, request);
        },
        [&rewards](const wire::ResponseResult& reply) {
            if (!ServerOperation::MergeItems(reply, 0))
                return false;
            SaveDataSystem& save = SaveDataSystem::Instance();
            ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData, save.Get_PlayerInfoDataShared());
            ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
            ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
            PlayerInfoManager::OnPlayerInfoChange().Invoke(save.Get_PlayerInfoData());
            if (reply.RewardCodeData && reply.RewardCodeData->Rewards) {
                for (const auto& reward : *reply.RewardCodeData->Rewards) {
                    if (reward)
                        rewards.push_back(*reward);
                }
            }
            return true;
        });
    const ServerAPIResult result = co_await std::move(run);
    if (result.IsSuccess)
        ShowReward(std::move(rewards), 0);
    co_return result;
}
