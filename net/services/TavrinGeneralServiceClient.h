#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the general service: the whole-save fetch and the creation of a server user
// ("ITavrinGenealServiceApi"). Made by AccountManager_Server and BaseManager_Server.
class TavrinGeneralServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "ITavrinGenealServiceApi";

    TavrinGeneralServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit TavrinGeneralServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // Carries no headers.
    engine::Task<std::optional<wire::CreateUserResponse>> CreateUserAsync();
    // Carries "user-id" and "authorization" only; the user id is also the request.
    engine::Task<std::optional<wire::ApiSaveData>> FetchAllSaveDataAsync(std::string userId,
                                                                         std::string idToken);
};

}  // namespace Service
