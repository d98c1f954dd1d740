/*
 * Redeems a code through the service client and then walks the player through what was granted.
 * UseRewardCode sends the request by ServerOperation::Run, whose reply handler merges the records
 * into the live save and copies the rewards into a local list. After a success, ShowReward starts
 * at index 0 and hands each popup a callback that presents the next index, so the popups appear in
 * list order. The save is merged before the first popup, so a chain that stops early affects the
 * presentation alone.
 */
#include "missions/codes/RewardCodeManager_Server.h"

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "songs/SongLib.h"
#include "songs/SongServices.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

namespace {

using Client = Service::RewardCodeServiceClient;
using RType = wire::eRewardCode_Reward_RType;

}  // namespace

// Builds the client from the address and delegates, so the members are set in one place, the
// constructor below.
RewardCodeManager_Server::RewardCodeManager_Server(std::shared_ptr<RewardCodeManager_Getter_Client> getter,
                                                   const std::string& serverUrl, int port)
    : RewardCodeManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

RewardCodeManager_Server::RewardCodeManager_Server(std::shared_ptr<RewardCodeManager_Getter_Client> getter,
                                                   std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

std::optional<ItemValueStateData> RewardCodeManager_Server::CurrencyOf(
    const wire::RewardCode_RewardData& reward) {
    // Tested before the kind, so a money reward of 0 yields no stack, just like a kind that is no
    // currency.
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

// Recursion through callbacks: an index at or past the end stops it, which also covers an empty
// list.
void RewardCodeManager_Server::ShowReward(std::vector<wire::RewardCode_RewardData> rewards, size_t index) {
    if (index >= rewards.size())
        return;
    const wire::RewardCode_RewardData reward = rewards[index];
    // The callback owns its own copy of the list, because it runs when a popup closes, after this
    // call and its parameters are gone.
    std::function<void()> next = [rewards, index] { ShowReward(rewards, index + 1); };
    const int kind = reward.SerialRType;
    if (kind == 0 || kind == 1 || kind == 2 || kind == 4) {
        if (const std::optional<ItemValueStateData> stack = CurrencyOf(reward))
            MissionRewardPopup::ShowRewardStack(*stack, std::move(next)).Forget();
        else
            next();
        return;
    }
    // A song pack, song or chart this device does not know ends the chain with the notice.
    if (kind == 11 || (kind >= 12 && kind <= 15)) {
        // Kinds 12 to 15 carry the chart in the kind itself: kind - 10 gives 2 to 5, so kind 13
        // asks for chart 3 of song RValue. The unlock presentation below must use the same offset.
        const bool open = kind == 11 ? SongLib::CheckIsSongOpen(reward.RValue)
                                     : SongLib::CheckIsChartOpen(reward.RValue, kind - 10);
        if (!open) {
            engine::Log::Warning("RewardCodeManager: song " + std::to_string(reward.RValue) + " is not open");
            MessageManager::Error_NotOpenContent(nullptr);
            // Returning without calling next drops the presentation of the later rewards.
            return;
        }
        if (kind == 11)
            SongServices::UnlockPresentation()->ShowSongUnlock(reward.RValue, std::move(next));
        else
            SongServices::UnlockPresentation()->ShowChartUnlock(reward.RValue, kind - 10, std::move(next));
        return;
    }
    if (kind == 10) {
        // The table is keyed by product name, so an RValue of 7 looks up "SongPack7".
        const std::string productID = "SongPack" + std::to_string(reward.RValue);
        if (TableManager::IAP_SongPackTable.GetData(productID) == nullptr) {
            engine::Log::Warning("RewardCodeManager: no song pack " + productID);
            MessageManager::Error_NotOpenContent(nullptr);
            return;
        }
        ShowSongPack(productID, std::move(next)).Forget();
    }
}

// Takes its arguments by value, since the caller does not wait for the task and a reference could
// dangle across the co_await.
engine::Task<void> RewardCodeManager_Server::ShowSongPack(std::string productID, std::function<void()> next) {
    UIStation* station = UIStation::ExistingInstance();
    // Without a station there is nowhere to show the popup, so the chain moves on at once and the
    // later rewards still get their turn.
    if (station == nullptr) {
        if (next)
            next();
        co_return;
    }
    PopupUI_RewardSongPack* popup = co_await station->CallPopup<PopupUI_RewardSongPack>();
    popup->Show(productID, std::move(next));
}

engine::Task<ServerAPIResult> RewardCodeManager_Server::UseRewardCode(std::string rewardCodeID,
                                                                      bool isRepeatApi) {
    // The code is part of the request key, so the token of a repeat is looked up for this very
    // code.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IRewardCodeServiceApi/UseRewardCode", rewardCodeID));
    // Filled by reference from the reply handler; it lives in this coroutine's frame, which lasts
    // until the awaited run has finished.
    std::vector<wire::RewardCode_RewardData> rewards;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.UseRewardCode(user, id, rewardCodeID, request);
        },
        [&rewards](const wire::ResponseResult& reply) {
            // A failed item merge leaves the handler before the profile and missions are touched.
            if (!ServerOperation::MergeItems(reply, 0))
                return false;
            SaveDataSystem& save = SaveDataSystem::Instance();
            ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData, save.Get_PlayerInfoDataShared());
            ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
            ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
            // Raised after the merges above, so listeners receive the profile of the reply.
            PlayerInfoManager::OnPlayerInfoChange().Invoke(save.Get_PlayerInfoData());
            // Both the reward record and its list may be absent, and single entries may be null;
            // such a reply still succeeds, with fewer or no popups.
            if (reply.RewardCodeData && reply.RewardCodeData->Rewards) {
                for (const auto& reward : *reply.RewardCodeData->Rewards) {
                    if (reward)
                        rewards.push_back(*reward);
                }
            }
            return true;
        });
    const ServerAPIResult result = co_await std::move(run);
    // The result is returned without waiting for the chain of popups to be closed.
    if (result.IsSuccess)
        ShowReward(std::move(rewards), 0);
    co_return result;
}
