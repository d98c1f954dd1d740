#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/gameapi/IIAPManager.h"
#include "data/profile/IAP_Result.h"
#include "net/services/IAPServiceClient_v2_0.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/RequestRecords.h"
#include "shop/api/IAPManager_Getter_Client.h"
#include "shop/rules/ShopProductKind.h"

// The shop in server mode. A purchase tests the balance on the device and asks the store (CheckPay),
// keeps the attempt as a pending record in the device-local profile (written at once), and sends it
// to the purchase service under an empty request token; the server charges and grants, and the
// records of its reply are merged into the save (not written to the file). Then the popup hides, the
// reward shows, the purchase is reported and its pending record, found by its transaction id, goes.
// A refused or timed-out confirmation keeps the record: the repeat of that purchase re-sends it with
// the same transaction id and no new payment test, and the lobby's re-send sends every pending record
// at once. A confirmed reply without the purchase's records hides the popup, removes the record,
// logs and marks the save for a re-fetch (the server has it; nothing is granted twice).
class IAPManager_Server : public IIAPManager {
public:
    IAPManager_Server(std::shared_ptr<::IAPManager_Getter_Client> getter, const std::string& serverUrl,
                      int port);
    IAPManager_Server(std::shared_ptr<::IAPManager_Getter_Client> getter,
                      std::unique_ptr<Service::IAPServiceClient_v2_0> client);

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

    bool IsBuying() const { return buying_; }

    // The payment test of a purchase: the balance (102 and 103 also open the item-shortage popup with
    // the whole price as the need), then the store's consent. A passed test gets the transaction id.
    engine::Task<IAP_Result> CheckPay(ShopProductKind kind, int pay, int price, std::string productID,
                                      int mapID);
    // "<product id>_<Unix seconds>_<random part>": two purchases in one second never share one.
    static std::string NewTransactionID(const std::string& productID);
    static wire::IAP_TraData Setup_IAP_TraData(const std::string& productID, int mapID,
                                               const IAP_Result& record);
    // Desktop builds send Platform_Editor, Android Platform_Android, Apple devices Platform_IOS.
    static int32_t PlatformOfBuild();
    static void SendAnalytics(ShopProductKind kind, const std::string& productID, int pay, int cost);

    std::unique_ptr<Service::IAPServiceClient_v2_0> mServiceClient;

private:
    engine::Task<ServerAPIResult> Buy(ShopProductKind kind, std::string productID, int mapID,
                                      int unlockMapID);
    engine::Task<ServerAPIResult> Repeat(ShopProductKind kind, std::string productID, int mapID,
                                         int unlockMapID);
    // Sends the record and applies the reply (both attempts).
    engine::Task<ServerAPIResult> Confirm(ShopProductKind kind, std::string productID, int mapID,
                                          int unlockMapID, IAP_Result record, bool repeat);
    // The kind's purchase call under the call wrapper, unchecked: Merge judges a reply without records.
    engine::Task<wire::ResponseResult> Send(ShopProductKind kind, std::string userId, std::string idToken,
                                            wire::IAP_TraData record);
    // The kind's records of the reply; false when the reply lacks what the purchase needs.
    bool Merge(ShopProductKind kind, const std::string& productID, const wire::ResponseResult& reply,
               int mapID);
    static std::string Key(const std::string& productID, int mapID);

    std::shared_ptr<::IAPManager_Getter_Client> getter_;
    // The transaction id of each purchase whose confirmation failed, by product and island.
    std::map<std::string, std::string> unconfirmed_;
    bool buying_ = false;
};
