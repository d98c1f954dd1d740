/*
 * Declares the calls that spend experience gems on a character and that put equipment on one. Both
 * name the character by mapID and characterID together, and both report through a Task.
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

// The client of the character service: experience gems and equipment ("ICharacterServiceApi").
// Made by CharacterManager_Server.
class CharacterServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "ICharacterServiceApi";

    CharacterServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // The pointer is taken by value and moved on, which saves a second reference-count update.
    explicit CharacterServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // One request can mix all three gem counts, so a caller need not send one call per kind.
    engine::Task<wire::ResponseResult> ExpGemAddExp(std::string userId, std::string idToken, int32_t mapID,
                                                    int32_t characterID, int32_t sCount, int32_t mCount,
                                                    int32_t lCount, std::string requestToken);
    // equipItemID is the string form of ID, not a number.
    engine::Task<wire::ResponseResult> SetupEquipage(std::string userId, std::string idToken, int32_t mapID,
                                                     int32_t characterID, std::string equipItemID,
                                                     std::string requestToken);
};

}  // namespace Service
