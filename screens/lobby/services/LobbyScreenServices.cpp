#include "screens/lobby/services/LobbyScreenServices.h"

#include <string>
#include <utility>
#include <vector>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"
#include "engine/base/Log.h"
#include "ui/services/UiServices.h"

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

class DefaultIslandShop final : public IIslandShop {
public:
    engine::Task<ServerAPIResult> BuyMap(std::string, int, int) override {
        co_return NotAvailable("IAPManager.BuyMap");
    }
    engine::Task<ServerAPIResult> BuyMap_Repeat(std::string, int, int) override {
        co_return NotAvailable("IAPManager.BuyMap_Repeat");
    }

private:
    static ServerAPIResult NotAvailable(const std::string& operation) {
        LogDefaultService(operation);
        return ServerAPIResult::Fail(100, operation + " is not available");
    }
};

class DefaultDailyMusicCoin final : public IDailyMusicCoinRules {
public:
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool /*isRepeatApi*/) override {
        LogDefaultService("PlayerInfoManager.ResetDailyMusicCoin_Ads");
        co_return ServerAPIResult::Fail(0, "PlayerInfoManager.ResetDailyMusicCoin_Ads is not available");
    }
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool /*isRepeatApi*/) override {
        LogDefaultService("PlayerInfoManager.ResetDailyMusicCoin_Money");
        co_return ServerAPIResult::Fail(0, "PlayerInfoManager.ResetDailyMusicCoin_Money is not available");
    }
    int Ads_DailyMusicCoinResetTimes() override { return 0; }
    int Money_DailyMusicCoinResetTimes() override { return 0; }
    int MoneyCount() override { return 0; }
    engine::Event<int>& OnMoneyCountChange() override { return moneyChanged_; }

private:
    engine::Event<int> moneyChanged_;
};

class DefaultItemShortage final : public IItemShortage {
public:
    void Show(std::vector<ItemValueStateData> /*needs*/, bool /*whiteStoneMayPay*/,
              std::function<void(bool)> callback) override {
        LogDefaultService("PopupUI_ItemNotEnough.Show");
        if (callback)
            callback(false);
    }
};

class DefaultSceneExits final : public ISceneExits {
public:
    void SaveDifficulty() override { LogDefaultService("MGSysteam.SaveDifficulty"); }
    void HideAction_GridOut(std::function<void()> closeAfter) override {
        LogDefaultService("MainUI_ChooseMusic.HideAction_GridOut");
        if (closeAfter)
            closeAfter();
    }
    void ForceBackToLobby() override { UiServices::IslandExit()->ForceBackToLobby(); }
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
