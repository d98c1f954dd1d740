#pragma once

#include <memory>
#include <string>

#include "net/services/IAPProductIdServiceClient.h"

namespace Service {

// The client of the version 1.0 purchase contract: the calls of the older contracts, without the gem
// purchase; nothing in the game calls it ("IIAPServiceApi_v1_0").
class IAPServiceClient_v1_0 : public IAPProductIdServiceClient {
public:
    static constexpr const char* Contract = "IIAPServiceApi_v1_0";

    IAPServiceClient_v1_0(const std::string& serverUrl, int port)
        : IAPProductIdServiceClient(Contract, serverUrl, port) {}
    explicit IAPServiceClient_v1_0(std::shared_ptr<net::IRpcChannel> channel)
        : IAPProductIdServiceClient(Contract, std::move(channel)) {}
};

}  // namespace Service
