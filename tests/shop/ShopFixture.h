/*
 * Sets up a shop in which the same purchase can be made through two managers, one built directly
 * on the device's save and one taken from the chosen game API. A test fills both sides with the
 * same currencies, buys through either manager by product kind, and then reads the device's
 * counts, purchased ids and pending purchases, or decodes the record that a network call carried.
 * The services, the API choice and the save are process-wide, so set-up runs before anything is
 * bought and tear-down takes the payment store out again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/store/SaveDocument.h"
#include "net/wire/WireCodec.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/lobby/PlayerLobbyBindings.h"
#include "shop/ShopServices.h"
#include "shop/ShopSetup.h"
#include "shop/api/IAPManager_Client.h"
#include "shop/api/IAPManager_Server.h"
#include "shop/payment/DesktopPaymentStore.h"
#include "shop/rules/ShopProductKind.h"
#include "songs/SongsSetup.h"
#include "tests/player/server/ServerModeFixture.h"
#include "tests/songs/support/QuietSongServices.h"
#include "widgets/WidgetsSetup.h"

namespace shop_test {

// The shop's managers of both modes on the sample tables: the device's (Local) on the live save, and
// the server's (Server, the game-API slot) against the development server's handler in this process,
// with the UI root for the popups, the device-local profile loaded and a store that confirms every
// payment unless a test tells it otherwise.
class ShopFixture : public player_test::ServerModeFixture {
protected:
    void SetUp() override {
        ServerModeFixture::SetUp();
        WidgetsSetup::Register();
        PlayerLobbyBindings::Register();
        SongsSetup::Register();
        ShopSetup::Register();
        songs_test::FillMissionReports();
        songs_test::FillUnlockPresentation();
        // True selects the server-backed API, which is what Server() hands out afterwards; the
        // screen fixture passes false for local mode.
        APIManager::ChooseAPI(true);
        LocalSaveDataSystem::Load();
        // The fixture keeps its own pointer to the store it registers, so a test can change how
        // payments end after set-up.
        store = std::make_shared<DesktopPaymentStore>(DesktopPaymentStore::Mode::Confirm);
        ShopServices::SetPaymentStore(store);
        // Built by hand rather than taken from APIManager, whose slot holds the server's manager
        // here, so both can be used in one test.
        local = std::make_shared<IAPManager_Client>(std::make_shared<IAPManager_Getter_Client>());
    }
    void TearDown() override {
        // ShopServices holds the store statically, so without this it would still be registered
        // when the next test starts.
        ShopServices::SetPaymentStore(nullptr);
        local.reset();
        ServerModeFixture::TearDown();
    }

    std::shared_ptr<IIAPManager> Server() { return APIManager::GameAPI().IAPManager; }

    // The kind's purchase (or its repeat) on a manager.
    static engine::Task<ServerAPIResult> Buy(IIAPManager& manager, ShopProductKind kind,
                                             const std::string& id, bool repeat = false, int mapID = 0) {
        // Each kind but Map returns from inside the switch. Map breaks out to the last return
        // because its calls take a third argument, fixed at 2 here: kind Map with mapID 3 becomes
        // BuyMap(id, 3, 2).
        switch (kind) {
            case ShopProductKind::SongPack:
                return repeat ? manager.BuySongPack_Repeat(id, mapID) : manager.BuySongPack(id, mapID);
            case ShopProductKind::GiftPack:
                return repeat ? manager.BuyGiftPack_Repeat(id, mapID) : manager.BuyGiftPack(id, mapID);
            case ShopProductKind::Gem:
                return repeat ? manager.BuyGemMoney_Repeat(id, mapID) : manager.BuyGemMoney(id, mapID);
            case ShopProductKind::Treasure:
                return repeat ? manager.BuyTreasure_Repeat(id, mapID) : manager.BuyTreasure(id, mapID);
            case ShopProductKind::PlayerHead:
                return repeat ? manager.BuyPlayerHead_Repeat(id, mapID) : manager.BuyPlayerHead(id, mapID);
            case ShopProductKind::Character:
                return repeat ? manager.BuyCharacter_Repeat(id, mapID) : manager.BuyCharacter(id, mapID);
            case ShopProductKind::Chart:
                return repeat ? manager.BuySongChart_Repeat(id, mapID) : manager.BuySongChart(id, mapID);
            case ShopProductKind::Map:
                break;
        }
        return repeat ? manager.BuyMap_Repeat(id, mapID, 2) : manager.BuyMap(id, mapID, 2);
    }
    ServerAPIResult BuyNow(IIAPManager& manager, ShopProductKind kind, const std::string& id,
                           bool repeat = false) {
        // Runs the task to its end and gives its result; mapID stays at its default of 0.
        return Finish(Buy(manager, kind, id, repeat));
    }

    // The account-wide currencies, set alike on the device and on the server.
    void Wallet(int money, int freeGems, int paidGems, int musicCoins, int moonStones) {
        const std::pair<int, int> counts[] = {{ItemManager::MoneyID, money},
                                              {ItemManager::FreeGem, freeGems},
                                              {ItemManager::CostGem, paidGems},
                                              {ItemManager::MusicCoin, musicCoins},
                                              {ItemManager::MoonStone, moonStones}};
        for (const auto& [id, count] : counts) {
            // The device's entry is changed in place by its integer id, while the server's table
            // is keyed by the id as text and gets a whole new entry.
            Save().Get_ItemValueStateData(id).Cnt = count;
            ServerSave().ItemValueStateDatas->Set(std::to_string(id), wire::ItemValueStateData{id, count});
        }
    }
    // Reads the device's save only, so a purchase made on the server shows here only once its
    // result has reached the device.
    static int Count(int itemID) { return Save().Get_ItemValueStateData(itemID).Cnt; }
    static bool Purchased(const std::string& id) { return PlayerInfoManager::Have_PurchasedID(id); }
    static std::vector<IAP_Result> Pending() { return LocalSaveDataSystem::GetList_LocalIAPData(); }
    template <typename T>
    bool PopupOpen() {
        // A popup that was never created counts as closed, and one still waiting for its turn
        // counts as open.
        auto* popup = station->FindPopup<T>();
        return popup != nullptr && popup->IsShowOrWait();
    }
    // The purchase record a recorded call carried.
    static wire::IAP_TraData Record(const net::RpcCall& call) {
        wire::MessagePackReader reader(call.body);
        wire::IAP_TraData record;
        // A body that cannot be decoded fails the test without stopping it, and the caller still
        // receives the record as far as it was filled.
        EXPECT_TRUE(wire::ReadFresh(reader, record));
        return record;
    }

    std::shared_ptr<DesktopPaymentStore> store;
    std::shared_ptr<IAPManager_Client> local;
};

}  // namespace shop_test
