#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the account service: deletes the player's server-side account ("IAccountServiceApi").
// Made by AccountManager_Server.
class AccountServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IAccountServiceApi";

    AccountServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit AccountServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> DeleteUser(std::string userId, std::string idToken, std::string uID,
                                                  std::string requestToken);
};

}  // namespace Service
