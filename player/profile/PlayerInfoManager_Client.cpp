/*
 * Applies each profile operation straight to the live save and answers with a finished result, so
 * the repeat flag goes unused. The name, the head and the two resets end in Changed, which hands
 * the record to the getter's setter before raising the change event. Buying a chart and adding
 * daily coins go to SaveDataSystem and raise no event here.
 */
#include "player/profile/PlayerInfoManager_Client.h"

#include "data/save/SaveDataSystem.h"
#include "player/profile/PlayerInfoManager.h"

PlayerInfoManager_Client::PlayerInfoManager_Client(std::shared_ptr<::PlayerInfoManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

// Call it after the edit: listeners receive the live record by reference, as it stands at that
// moment.
void PlayerInfoManager_Client::Changed() {
    PlayerInfoData& profile = getter_->GetPlayerInfoData();
    getter_->SetPlayerInfoData(profile);
    PlayerInfoManager::OnPlayerInfoChange().Invoke(profile);
}

engine::Task<ServerAPIResult> PlayerInfoManager_Client::SetNickName(std::string nickName,
                                                                    bool /*isRepeatApi*/) {
    getter_->GetPlayerInfoData().NickName = std::move(nickName);
    Changed();
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> PlayerInfoManager_Client::SetPlayerHead(int headID, bool /*isRepeatApi*/) {
    getter_->GetPlayerInfoData().PlayerHeadId = headID;
    Changed();
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResultOf<bool>> PlayerInfoManager_Client::BuyChartUnlock(int SID, int Diff, int CoinLv,
                                                                               bool /*isRepeatApi*/) {
    engine::Task<bool> bought = SaveDataSystem::Instance().Buy_ChartUnlock(SID, Diff, CoinLv);
    const bool value = co_await std::move(bought);
    // A refused purchase is still a successful call; only the value inside tells the two apart.
    co_return ServerAPIResultOf<bool>::Success(value);
}

engine::Task<ServerAPIResultOf<int>> PlayerInfoManager_Client::AddDailyMusicCoin(int add,
                                                                                 bool /*isRepeatApi*/) {
    // Stops zero and negative amounts before the save system, so this call cannot be used to take
    // coins away.
    if (add < 1)
        co_return ServerAPIResultOf<int>::Success(0);
    co_return ServerAPIResultOf<int>::Success(SaveDataSystem::Instance().Add_DailyMusicCoin(add));
}

engine::Task<ServerAPIResult> PlayerInfoManager_Client::ResetDailyMusicCoin_Ads(bool /*isRepeatApi*/) {
    const ServerAPIResult result = DailyMusicCoinRules::ResetByAds();
    // A refused reset raises no event.
    if (result.IsSuccess)
        Changed();
    co_return result;
}

engine::Task<ServerAPIResult> PlayerInfoManager_Client::ResetDailyMusicCoin_Money(bool /*isRepeatApi*/) {
    const ServerAPIResult result = DailyMusicCoinRules::ResetByMoney();
    if (result.IsSuccess)
        Changed();
    co_return result;
}
