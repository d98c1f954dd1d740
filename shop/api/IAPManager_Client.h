#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IIAPManager.h"
#include "data/profile/IAP_Result.h"
#include "shop/api/IAPManager_Getter_Client.h"
#include "shop/rules/ShopProductKind.h"

// The shop in local mode: each purchase reads its row, asks the store, pays on the device (free gems
// first), grants by the shop's rules, writes the save, plays the reward sound and shows the kind's
// popup under the network-wait popup. A pay kind outside 1 to 4 is refused with 100; a row that
// cannot be sold with 100 before anything is paid. The repeats and the re-send have nothing to do:
// success at once.
class IAPManager_Client : public IIAPManager {
public:
    explicit IAPManager_Client(std::shared_ptr<::IAPManager_Getter_Client> getter)
        : getter_(std::move(getter)) {}

    IIAPManager_Getter& IAPManager_Getter() override { return *getter_; }
    ::IAPManager_Getter_Client& IAPManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> BuySongPack(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuySongPack_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyGiftPack(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyGiftPack_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyGemMoney(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyGemMoney_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyTreasure(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyTreasure_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyPlayerHead(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyPlayerHead_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyCharacter(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyCharacter_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuySongChart(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuySongChart_Repeat(std::string productID, int mapID) override;
    engine::Task<ServerAPIResult> BuyMap(std::string productID, int mapID, int unlockMapID) override;
    engine::Task<ServerAPIResult> BuyMap_Repeat(std::string productID, int mapID, int unlockMapID) override;
    engine::Task<ServerAPIResult> CheckLocalIAPData() override;

    // Whether a purchase runs now.
    bool IsBuying() const { return buying_; }

    // The payment of a purchase: the balance test, the store's consent, then the test and the spend
    // in one step. TransactionID stays empty.
    engine::Task<IAP_Result> DoBuy(ShopProductKind kind, std::string productID, int mapID, int pay,
                                   int price);
    // The test and the spend in one step: 101 to 104 when short, 100 for a pay kind outside 1 to 4.
    static IAP_Result DoPay(std::string productID, int mapID, int pay, int price);

private:
    engine::Task<ServerAPIResult> Buy(ShopProductKind kind, std::string productID, int mapID,
                                      int unlockMapID);

    std::shared_ptr<::IAPManager_Getter_Client> getter_;
    bool buying_ = false;
};
