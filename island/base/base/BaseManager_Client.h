#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/gameapi/IBaseManager.h"
#include "data/save/model/ItemValueStateData.h"
#include "island/base/base/BaseManager_Getter_Client.h"

// The base family on the device. The fetch loads the device's save (the batches of the production and
// campfire popups are dropped with the old state); each refresh runs its work when due and stamps the
// current time; the exchanges and the music-coin level are refused without change when the wallet
// cannot pay.
class BaseManager_Client : public IBaseManager {
public:
    explicit BaseManager_Client(std::shared_ptr<BaseManager_Getter_Client> getter);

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

    // The gem and the white-stone price of a shortfall.
    static int MathNotEnoughItemCostGem(const std::vector<ItemValueStateData>& needItemsNotEnough);
    static int MathNotEnoughItemCostWhiteGem(const std::vector<ItemValueStateData>& needItemsNotEnough);

private:
    std::shared_ptr<BaseManager_Getter_Client> getter_;
};
