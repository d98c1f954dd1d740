#pragma once

#include <memory>

#include "core/gameapi/IPlayerInfoManager.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "player/profile/DailyMusicCoinRules.h"

// The profile family on the device: the rules applied to the live save. The resets keep the popup's
// limits and fail past them (and the money reset without the money); everything else succeeds.
class PlayerInfoManager_Client : public IPlayerInfoManager {
public:
    static constexpr int Ads_DMCReset_Max = DailyMusicCoinRules::Ads_DailyMusicCoinResetTime_Max;
    static constexpr int M_DMCReset_Max = DailyMusicCoinRules::Money_DailyMusicCoinResetTime_Max;

    explicit PlayerInfoManager_Client(std::shared_ptr<::PlayerInfoManager_Getter_Client> getter);

    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return *getter_; }
    ::PlayerInfoManager_Getter_Client& PlayerInfoManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SetPlayerHead(int headID, bool isRepeatApi) override;
    // False when the coin level or difficulty is unknown, the chart is unlocked already or the coins are
    // short; true (the save written at once) when bought.
    engine::Task<ServerAPIResultOf<bool>> BuyChartUnlock(int SID, int Diff, int CoinLv,
                                                         bool isRepeatApi) override;
    // The coins given within the day's allowance (the save written at once); 0 for an amount below 1.
    engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int add, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool isRepeatApi) override;

private:
    void Changed();

    std::shared_ptr<::PlayerInfoManager_Getter_Client> getter_;
};
