/*
 * Declares a purchase contract whose calls share one signature: user id, id token, one payload,
 * request token. Eight of them take a single purchase record and the ninth takes bytes that stand
 * for many. The class derives straight from the service base, not from the product-id client, so
 * it inherits none of the calls that take a product id and map id. Both constructors bind the
 * client to the same contract name and differ only in how the connection is given.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the version 2.0 purchase contract: every purchase sends its purchase record, the
// re-send the list of unconfirmed ones ("IIAPServiceApi_v2_0"). Made by IAPManager_Server.
class IAPServiceClient_v2_0 : public net::ServiceClientBase {
public:
    // Static, so it can be handed to the base constructor before this object's own part exists.
    static constexpr const char* Contract = "IIAPServiceApi_v2_0";

    IAPServiceClient_v2_0(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Lets a client run over a channel that other holders share, rather than one described by an
    // address and port.
    explicit IAPServiceClient_v2_0(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> BuySongPack(std::string userId, std::string idToken,
                                                   wire::IAP_TraData iAP_TraData, std::string requestToken);
    engine::Task<wire::ResponseResult> BuyGiftPack(std::string userId, std::string idToken,
                                                   wire::IAP_TraData iAP_TraData, std::string requestToken);
    // Shares its signature with the other record purchases, so a caller may pick among them
    // through one member-function pointer type.
    engine::Task<wire::ResponseResult> BuyGemMoney(std::string userId, std::string idToken,
                                                   wire::IAP_TraData iAP_TraData, std::string requestToken);
    engine::Task<wire::ResponseResult> BuyTreasure(std::string userId, std::string idToken,
                                                   wire::IAP_TraData iAP_TraData, std::string requestToken);
    engine::Task<wire::ResponseResult> BuyPlayerHead(std::string userId, std::string idToken,
                                                     wire::IAP_TraData iAP_TraData, std::string requestToken);
    engine::Task<wire::ResponseResult> BuyCharacter(std::string userId, std::string idToken,
                                                    wire::IAP_TraData iAP_TraData, std::string requestToken);
    engine::Task<wire::ResponseResult> BuySongChart(std::string userId, std::string idToken,
                                                    wire::IAP_TraData iAP_TraData, std::string requestToken);
    engine::Task<wire::ResponseResult> BuyMap(std::string userId, std::string idToken,
                                              wire::IAP_TraData iAP_TraData, std::string requestToken);
    // The re-send of unconfirmed purchases: the gzip of the JSON list of their purchase records.
    engine::Task<wire::ResponseResult> CheckLocalIAPData(std::string userId, std::string idToken,
                                                         wire::Bytes data, std::string requestToken);
};

}  // namespace Service
