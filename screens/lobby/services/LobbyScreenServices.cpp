#include "screens/lobby/services/LobbyScreenServices.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/presentation/SceneBgObj.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "player/profile/DailyMusicCoinRules.h"
#include "screens/widgets/ElementIAP_ButtonBuy.h"
#include "ui/services/UiServices.h"
#include "widgets/MessageManager.h"

namespace {

class DefaultIslandBase final : public IIslandBaseOps {
public:
    engine::Task<ServerAPIResult> PointRefresh(bool /*isTest*/, bool /*isRepeatApi*/) override {
        LogDefaultService("BaseManager.PointRefresh");
        co_return ServerAPIResult::Success();
    }
};

class DefaultMapManager final : public IMapManager {
public:
    int NowMapID() override { return nowMapID_; }
    void SetNowMapID(int mapID) override {
        LogDefaultService("MapManager.SetNowMapID");
        nowMapID_ = mapID;
    }

private:
    int nowMapID_ = 0;
};

// The purchase on the device: the price of the island's row taken from the wallet.
class DefaultIslandShop final : public IIslandShop {
public:
    engine::Task<ServerAPIResult> BuyMap(std::string productID, int /*nowMapID*/,
                                         int announceMapID) override {
        LogDefaultService("IAPManager.BuyMap");
        co_return co_await Buy(std::move(productID), announceMapID);
    }
    engine::Task<ServerAPIResult> BuyMap_Repeat(std::string productID, int /*nowMapID*/,
                                                int announceMapID) override {
        LogDefaultService("IAPManager.BuyMap_Repeat");
        co_return co_await Buy(std::move(productID), announceMapID);
    }

private:
    static engine::Task<ServerAPIResult> Buy(std::string productID, int announceMapID) {
        const IAP_MapData* row = TableManager::IAP_MapTable.GetData(productID);
        if (row == nullptr)
            co_return ServerAPIResult::Fail(100, "no island product " + productID);
        PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
        std::vector<std::string>& purchased = profile.PurchasedIDList;
        if (std::find(purchased.begin(), purchased.end(), productID) != purchased.end())
            co_return ServerAPIResult::Success();
        const int item = ElementIAP_ButtonBuy::CurrencyItem(row->Pay);
        if (item == 0)
            co_return ServerAPIResult::Fail(100, "cash purchases need the store");
        auto counts = UiServices::ItemCounts();
        const int held = item == 100001   ? counts->TotalGemCount()
                         : item == 100004 ? counts->MusicCoinCount()
                         : item == 100000 ? counts->MoneyCount()
                                          : SaveDataSystem::Instance().Get_ItemValueStateData(item).Cnt;
        if (held < row->Price) {
            LobbyScreenServices::ItemShortage()->Show({{item, row->Price}}, false, {});
            co_return ServerAPIResult::Fail(100 + row->Pay, "not enough to buy " + productID);
        }
        TakePrice(item, row->Price);
        purchased.push_back(productID);
        SaveDataSystem::Instance().Save();
        engine::Task<void> shown = MessageManager::IslandUnlocked(announceMapID);
        co_await std::move(shown);
        co_return ServerAPIResult::Success();
    }

    // Gems are taken from the free ones first.
    static void TakePrice(int item, int price) {
        ISaveItemManager& items = SaveDataServices::ItemManager();
        if (item != 100001) {
            items.ReduceItem(0, item, price);
            return;
        }
        const int free = std::min(price, SaveDataSystem::Instance().Get_ItemValueStateData(100001).Cnt);
        if (free > 0)
            items.ReduceItem(0, 100001, free);
        if (price - free > 0)
            items.ReduceItem(0, 100002, price - free);
    }
};

class DefaultDailyMusicCoin final : public IDailyMusicCoinRules {
public:
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool /*isRepeatApi*/) override {
        LogDefaultService("PlayerInfoManager.ResetDailyMusicCoin_Ads");
        co_return DailyMusicCoinRules::ResetByAds();
    }
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool /*isRepeatApi*/) override {
        LogDefaultService("PlayerInfoManager.ResetDailyMusicCoin_Money");
        const ServerAPIResult result = DailyMusicCoinRules::ResetByMoney();
        if (result.IsSuccess)
            moneyChanged_.Invoke(MoneyCount());
        co_return result;
    }
    int Ads_DailyMusicCoinResetTimes() override {
        return SaveDataSystem::Instance().Get_PlayerInfoData().Ads_DMCReset;
    }
    int Money_DailyMusicCoinResetTimes() override {
        return SaveDataSystem::Instance().Get_PlayerInfoData().M_DMCReset;
    }
    int MoneyCount() override { return UiServices::ItemCounts()->MoneyCount(); }
    engine::Event<int>& OnMoneyCountChange() override { return moneyChanged_; }

private:
    engine::Event<int> moneyChanged_;
};

class DefaultItemShortage final : public IItemShortage {
public:
    void Show(std::vector<ItemValueStateData> /*needs*/, bool /*whiteStoneMayPay*/,
              std::function<void(bool)> callback) override {
        LogDefaultService("PopupUI_ItemNotEnough.Show");
        MessageManager::Error_ItemNotEnough().Forget();
        if (callback)
            callback(false);
    }
};

class DefaultSceneExits final : public ISceneExits {
public:
    void SaveDifficulty() override { LogDefaultService("MGSysteam.SaveDifficulty"); }
    void HideAction_GridOut(std::function<void()> closeAfter) override {
        LogDefaultService("MainUI_ChooseMusic.HideAction_GridOut");
        SceneBgObj::Instance().BGCoverGridOut(0.5f);
        AfterClosing(std::move(closeAfter)).Forget();
    }
    void ForceBackToLobby() override {
        LogDefaultService("MainGameSystem.ForceBackToLobby");
        LocalSaveDataSystem::IsNeedReFetchData = true;
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
    }

private:
    // The song selection's closing takes about 0.8 s.
    static engine::Task<void> AfterClosing(std::function<void()> closeAfter) {
        co_await engine::Delay(800);
        if (closeAfter)
            closeAfter();
    }
};

struct Slots {
    std::shared_ptr<IIslandBaseOps> islandBase;
    std::shared_ptr<IMapManager> mapManager;
    std::shared_ptr<IIslandShop> islandShop;
    std::shared_ptr<IDailyMusicCoinRules> dailyMusicCoin;
    std::shared_ptr<IItemShortage> itemShortage;
    std::shared_ptr<ISceneExits> sceneExits;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IIslandBaseOps> LobbyScreenServices::IslandBase() {
    return SlotOrDefault<DefaultIslandBase>(Registry().islandBase);
}
void LobbyScreenServices::SetIslandBase(std::shared_ptr<IIslandBaseOps> service) {
    Registry().islandBase = std::move(service);
}

std::shared_ptr<IMapManager> LobbyScreenServices::MapManager() {
    return SlotOrDefault<DefaultMapManager>(Registry().mapManager);
}
void LobbyScreenServices::SetMapManager(std::shared_ptr<IMapManager> service) {
    Registry().mapManager = std::move(service);
}

std::shared_ptr<IIslandShop> LobbyScreenServices::IslandShop() {
    return SlotOrDefault<DefaultIslandShop>(Registry().islandShop);
}
void LobbyScreenServices::SetIslandShop(std::shared_ptr<IIslandShop> service) {
    Registry().islandShop = std::move(service);
}

std::shared_ptr<IDailyMusicCoinRules> LobbyScreenServices::DailyMusicCoin() {
    return SlotOrDefault<DefaultDailyMusicCoin>(Registry().dailyMusicCoin);
}
void LobbyScreenServices::SetDailyMusicCoin(std::shared_ptr<IDailyMusicCoinRules> service) {
    Registry().dailyMusicCoin = std::move(service);
}

std::shared_ptr<IItemShortage> LobbyScreenServices::ItemShortage() {
    return SlotOrDefault<DefaultItemShortage>(Registry().itemShortage);
}
void LobbyScreenServices::SetItemShortage(std::shared_ptr<IItemShortage> service) {
    Registry().itemShortage = std::move(service);
}

std::shared_ptr<ISceneExits> LobbyScreenServices::SceneExits() {
    return SlotOrDefault<DefaultSceneExits>(Registry().sceneExits);
}
void LobbyScreenServices::SetSceneExits(std::shared_ptr<ISceneExits> service) {
    Registry().sceneExits = std::move(service);
}

void LobbyScreenServices::ResetToDefaults() {
    Registry() = Slots{};
}
