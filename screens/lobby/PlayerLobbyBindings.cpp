/*
 * Connects the lobby's service interfaces to the player's managers and the common widgets.
 * Register places four adapters: the item shortage in ScreenWidgetServices, and the map, the daily
 * music coin and the island base in LobbyScreenServices. The adapters keep no state, so each call
 * goes to a static manager or looks up the current service at that moment. Register has to run
 * before code that expects these adapters reads the slots.
 */
#include "screens/lobby/PlayerLobbyBindings.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "ui/services/UiServices.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

class PlayerMapManager final : public IMapManager {
public:
    int NowMapID() override { return MapManager::NowMapID(); }
    void SetNowMapID(int mapID) override { MapManager::SetNowMapID(mapID); }
};

// The point refresh of the chosen base manager (the island base's).
class GameApiIslandBase final : public IIslandBaseOps {
public:
    engine::Task<ServerAPIResult> PointRefresh(bool isTest, bool isRepeatApi) override {
        // The local shared_ptr lives in the coroutine frame and keeps the chooser alive until the
        // awaited refresh ends. Looking it up and asking for BaseManager on each call lets a
        // changed choice count from the next refresh.
        std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
        co_return co_await api->BaseManager().PointRefresh(isTest, isRepeatApi);
    }
};

// The resets through the chosen profile manager, the counters of the profile and the wallet's money.
class PlayerDailyMusicCoin final : public IDailyMusicCoinRules {
public:
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool isRepeatApi) override {
        // Held across the await, as in PointRefresh, so the manager outlives its own request.
        std::shared_ptr<IPlayerInfoManager> manager = UiServices::PlayerInfoManager();
        co_return co_await manager->ResetDailyMusicCoin_Ads(isRepeatApi);
    }
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool isRepeatApi) override {
        std::shared_ptr<IPlayerInfoManager> manager = UiServices::PlayerInfoManager();
        co_return co_await manager->ResetDailyMusicCoin_Money(isRepeatApi);
    }
    int Ads_DailyMusicCoinResetTimes() override { return PlayerInfoManager::Ads_DailyMusicCoinResetTimes(); }
    int Money_DailyMusicCoinResetTimes() override {
        return PlayerInfoManager::Money_DailyMusicCoinResetTimes();
    }
    int MoneyCount() override { return ItemManager::MoneyCount(); }
    // Hands out the manager's own event by reference, so listeners attach to the same event the
    // manager exposes.
    engine::Event<int>& OnMoneyCountChange() override { return ItemManager::OnMoneyCountChange(); }
};

// The item-shortage popup of the common widgets.
class WidgetItemShortage final : public IItemShortage {
public:
    void Show(std::vector<ItemValueStateData> needs, bool whiteStoneMayPay,
              std::function<void(bool)> callback) override {
        // Show returns without an answer; the result arrives only through the callback. The
        // arguments move into by-value parameters of a static coroutine, so it needs neither the
        // caller's objects nor this adapter afterwards.
        Open(std::move(needs), whiteStoneMayPay, std::move(callback)).Forget();
    }

private:
    static engine::Task<void> Open(std::vector<ItemValueStateData> needs, bool whiteStoneMayPay,
                                   std::function<void(bool)> callback) {
        UIStation* station = UIStation::ExistingInstance();
        // Without a station no popup can open, so the callback gets false and the caller is not
        // left waiting. It is tested first because calling an empty std::function throws.
        if (station == nullptr) {
            if (callback)
                callback(false);
            co_return;
        }
        // The needs and the callback stay in the coroutine frame while the popup opens, and move
        // into it only afterwards.
        PopupUI_ItemNotEnough* popup = co_await station->CallPopup<PopupUI_ItemNotEnough>();
        popup->Show(std::move(needs), whiteStoneMayPay, std::move(callback));
    }
};

}  // namespace

void PlayerLobbyBindings::Register() {
    ScreenWidgetServices::SetItemShortage(std::make_shared<WidgetItemShortage>());
    LobbyScreenServices::SetMapManager(std::make_shared<PlayerMapManager>());
    LobbyScreenServices::SetDailyMusicCoin(std::make_shared<PlayerDailyMusicCoin>());
    LobbyScreenServices::SetIslandBase(std::make_shared<GameApiIslandBase>());
}
