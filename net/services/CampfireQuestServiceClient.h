#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the campfire service: the batch of queued campfire-order actions
// ("ICampfireQuestServiceApi"). Made by CampfireQuestCreator_Server.
class CampfireQuestServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "ICampfireQuestServiceApi";

    CampfireQuestServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit CampfireQuestServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> DoAllEventList(std::string userId, std::string idToken,
                                                      wire::Bytes campfireEvents, std::string requestToken);
};

}  // namespace Service
