#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/gameapi/IBaseManager.h"
#include "data/save/model/ItemValueStateData.h"
#include "island/base/base/BaseManager_Getter_Client.h"
#include "net/managers/SaveFetchManager_Server.h"
#include "net/services/BaseServiceClient.h"

// The base family in server mode. The whole-save fetch is the general service's (SaveFetchManager_Server:
// 408 only on a time-out, 0 with the error's text otherwise, the network-wait popup hidden however it
// ends); a fetched save drops the production and campfire batches. A refresh that is due asks the base
// service and merges its profile (and the player missions) or its islands with the new stamp; isTest
// runs the work on the device without a call. The exchanges and the music-coin level are the server's.
class BaseManager_Server : public IBaseManager {
public:
    BaseManager_Server(std::shared_ptr<BaseManager_Getter_Server> getter, const std::string& serverUrl,
                       int port);
    BaseManager_Server(std::shared_ptr<BaseManager_Getter_Server> getter,
                       std::unique_ptr<SaveFetchManager_Server> fetch,
                       std::unique_ptr<Service::BaseServiceClient> client);

    IBaseManager_Getter* BaseManager_Getter() override { return getter_.get(); }
    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DailyRefresh(bool isTest, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> PointRefresh(bool isTest, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ExchangeNotEnoughItem(int mapID,
                                                        const std::vector<ItemValueStateData>& needItems,
                                                        int costGem, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(
        int mapID, const std::vector<ItemValueStateData>& needItems, int costGem, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DailyMusicCoinLevelUp(bool isRepeatApi) override;

    std::unique_ptr<SaveFetchManager_Server> mGeneralClient;
    std::unique_ptr<Service::BaseServiceClient> mServiceClient;

private:
    engine::Task<ServerAPIResult> Exchange(int mapID, std::vector<ItemValueStateData> needItems, int costGem,
                                           bool whiteStone, bool isRepeatApi);

    std::shared_ptr<BaseManager_Getter_Server> getter_;
};
