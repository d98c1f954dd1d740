/*
 * Carries out purchases wholly on the device. The public buy methods only choose a product kind
 * and pass it to the shared Buy, which takes the lock, looks up the offer, pays through DoBuy and
 * DoPay, grants, saves and presents the reward. Payment and grant each work through their own
 * short-lived ledger on the save. A refusal at any step before the grant returns early, with
 * nothing granted and no write of the save from here.
 */
#include "shop/api/IAPManager_Client.h"

#include <utility>

#include "data/save/SaveDataSystem.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "player/api/ServerOperation.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/api/PurchaseSteps.h"
#include "shop/api/ShopRewardPresenter.h"
#include "shop/rules/ShopGrants.h"
#include "shop/rules/ShopLedger_Save.h"

// Contains no await, so no other task of the same thread can change the balance between the test
// and the spend. A FailCode of 0 is the one sign of success: a pay kind of 5 gives FailCode 100
// and IsSuccess false.
IAP_Result IAPManager_Client::DoPay(std::string productID, int mapID, int pay, int price) {
    IAP_Result result;
    result.ProductID = std::move(productID);
    result.MapID = mapID;
    ShopLedger_Save ledger;
    result.FailCode = ShopGrants::Pay(ledger, mapID, pay, price);
    result.IsSuccess = result.FailCode == 0;
    return result;
}

engine::Task<IAP_Result> IAPManager_Client::DoBuy(ShopProductKind kind, std::string productID, int mapID,
                                                  int pay, int price) {
    IAP_Result refused;
    // Copied, not moved: the id is still needed for the store's question and for DoPay at the end.
    refused.ProductID = productID;
    refused.MapID = mapID;
    ShopLedger_Save ledger;
    // The store is asked only for what the balance covers.
    if (const int code = ShopGrants::PayCheck(ledger, pay, price); code != 0) {
        refused.FailCode = code;
        PurchaseSteps::ShowShortage(code, price);
        co_return refused;
    }
    engine::Task<int> consent = PurchaseSteps::Consent(kind, productID, pay, price);
    // Any code but 0 from the store ends the purchase here, before the ledger is charged, and is
    // passed on unchanged as the FailCode.
    if (const int code = co_await std::move(consent); code != 0) {
        refused.FailCode = code;
        co_return refused;
    }
    // The balance may have changed while the store asked.
    co_return DoPay(std::move(productID), mapID, pay, price);
}

engine::Task<ServerAPIResult> IAPManager_Client::Buy(ShopProductKind kind, std::string productID, int mapID,
                                                     int unlockMapID) {
    // The lock is a local of the coroutine, so it spans every await below, the store's question
    // and the reward popup included. A second purchase started in that time gets the Busy result
    // and reads no offer.
    PurchaseSteps::Lock lock(buying_);
    if (!lock.Taken())
        co_return PurchaseSteps::Busy(productID);
    ShopRefusal refusal;
    const std::optional<ShopOffer> offer = ShopGrants::Offer(kind, productID, &refusal);
    if (!offer)
        co_return PurchaseSteps::NotSold(productID, refusal.reason);
    // The offer read above gives the price here and the contents of the grant below, so both come
    // from the same reading of the product.
    engine::Task<IAP_Result> paid = DoBuy(kind, productID, mapID, offer->pay, offer->price);
    const IAP_Result result = co_await std::move(paid);
    if (!result.IsSuccess)
        co_return IAPIErrorStrategy_IAP::ServerApiResult_IAPFail(result.FailCode);
    {
        // The braces bound the life of the wait popup: it covers the grant, the save and the
        // reward, and is gone before the profile event below is sent.
        ServerOperation::WaitPopup popup;
        ShopLedger_Save ledger;
        // The returned count is handed to the presenter. The grant has to come before the save, or
        // the file would hold the payment without the goods.
        const int gemCount = ShopGrants::Grant(ledger, *offer, mapID);
        // What was paid and what it bought reach the file together.
        SaveDataSystem::Instance().Save();
        engine::Task<void> presented = ShopRewardPresenter::Present(kind, productID, gemCount, unlockMapID);
        co_await std::move(presented);
    }
    // Listeners are told of a profile change for a player head only; the other kinds send no such
    // event from here.
    if (kind == ShopProductKind::PlayerHead)
        PlayerInfoManager::OnPlayerInfoChange().Invoke(getter_->GetPlayerInfoData());
    co_return ServerAPIResult::Success();
}

// This is no coroutine: it returns Buy's task directly. The id is moved into a by-value parameter
// that Buy's frame owns, so the task stays valid after this call has returned. The last argument
// is 0 because only BuyMap is given an island to unlock.
engine::Task<ServerAPIResult> IAPManager_Client::BuySongPack(std::string productID, int mapID) {
    return Buy(ShopProductKind::SongPack, std::move(productID), mapID, 0);
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyGiftPack(std::string productID, int mapID) {
    return Buy(ShopProductKind::GiftPack, std::move(productID), mapID, 0);
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyGemMoney(std::string productID, int mapID) {
    return Buy(ShopProductKind::Gem, std::move(productID), mapID, 0);
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyTreasure(std::string productID, int mapID) {
    return Buy(ShopProductKind::Treasure, std::move(productID), mapID, 0);
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyPlayerHead(std::string productID, int mapID) {
    return Buy(ShopProductKind::PlayerHead, std::move(productID), mapID, 0);
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyCharacter(std::string productID, int mapID) {
    return Buy(ShopProductKind::Character, std::move(productID), mapID, 0);
}
engine::Task<ServerAPIResult> IAPManager_Client::BuySongChart(std::string productID, int mapID) {
    return Buy(ShopProductKind::Chart, std::move(productID), mapID, 0);
}
// The two ids go separate ways in Buy: mapID reaches the payment and the grant, while unlockMapID
// reaches only the reward presenter.
engine::Task<ServerAPIResult> IAPManager_Client::BuyMap(std::string productID, int mapID, int unlockMapID) {
    return Buy(ShopProductKind::Map, std::move(productID), mapID, unlockMapID);
}

// The device keeps nothing to repeat or re-send.
engine::Task<ServerAPIResult> IAPManager_Client::BuySongPack_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyGiftPack_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyGemMoney_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyTreasure_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyPlayerHead_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyCharacter_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuySongChart_Repeat(std::string, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::BuyMap_Repeat(std::string, int, int) {
    co_return ServerAPIResult::Success();
}
engine::Task<ServerAPIResult> IAPManager_Client::CheckLocalIAPData() {
    co_return ServerAPIResult::Success();
}
