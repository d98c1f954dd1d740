#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IPlayerInfoManager.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "net/services/PlayerInfoServiceClient.h"

// The profile family in server mode: the server applies the rule and its profile (and items) are
// merged into the save, then the profile's change event is raised with the merged record.
class PlayerInfoManager_Server : public IPlayerInfoManager {
public:
    PlayerInfoManager_Server(std::shared_ptr<::PlayerInfoManager_Getter_Client> getter,
                             const std::string& serverUrl, int port);
    PlayerInfoManager_Server(std::shared_ptr<::PlayerInfoManager_Getter_Client> getter,
                             std::unique_ptr<Service::PlayerInfoServiceClient> client);

    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return *getter_; }
    ::PlayerInfoManager_Getter_Client& PlayerInfoManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SetPlayerHead(int headID, bool isRepeatApi) override;
    // True on success.
    engine::Task<ServerAPIResultOf<bool>> BuyChartUnlock(int SID, int Diff, int CoinLv,
                                                         bool isRepeatApi) override;
    // The amount asked for on success.
    engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int add, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool isRepeatApi) override;

    std::unique_ptr<Service::PlayerInfoServiceClient> mServiceClient;

private:
    // The reply's profile, then (withItems) its account items and those of island 0, then the event.
    bool Merge(const wire::ResponseResult& reply, bool withItems);

    std::shared_ptr<::PlayerInfoManager_Getter_Client> getter_;
};
