/*
 * Binds the work contract to the shared client base and declares its two reporting calls, which
 * share the header values and the reply type but differ in how the outcome is typed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the work service: the special challenge and special event of a character's mission
// ("IWorkServiceApi"). Made by WorkManager_Server.
class WorkServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IWorkServiceApi";

    WorkServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Takes a channel that is already open; as it is shared, several clients can run on one
    // channel.
    explicit WorkServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // The outcome is a plain yes or no here, unlike the number taken by DoSPEventResult.
    engine::Task<wire::ResponseResult> DoSPChallengeResult(std::string userId, std::string idToken,
                                                           int32_t CharID, bool isClear,
                                                           std::string requestToken);
    // isResult is an int32_t despite its name, and is forwarded without a range check.
    engine::Task<wire::ResponseResult> DoSPEventResult(std::string userId, std::string idToken,
                                                       int32_t CharID, int32_t isResult,
                                                       std::string requestToken);
};

}  // namespace Service
