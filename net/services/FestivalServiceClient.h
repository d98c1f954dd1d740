/*
 * Declares the festival calls, each taking the user's credentials and returning a Task with the
 * response. DoFestival carries the full selection, while the other two identify their subject with
 * fewer values.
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

// The client of the festival service: meeting-place festivals ("IFestivalServiceApi").
// Made by FestivalManager_Server.
class FestivalServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IFestivalServiceApi";

    FestivalServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Shares the given channel instead of naming an address, so the caller decides how requests
    // travel.
    explicit FestivalServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // Takes a character and a flag alone; the map, building and song belong to DoFestival.
    engine::Task<wire::ResponseResult> StartFestival(std::string userId, std::string idToken,
                                                     int32_t characterID, bool isEndClear,
                                                     std::string requestToken);
    engine::Task<wire::ResponseResult> DoFestival(std::string userId, std::string idToken, int32_t mapID,
                                                  int32_t buildingID, int32_t festivalID, int32_t characterID,
                                                  int32_t propsID, int32_t SongId, std::string requestToken);
    // Needs the same mapID and buildingID that were given to DoFestival.
    engine::Task<wire::ResponseResult> CheckFestivalEnd(std::string userId, std::string idToken,
                                                        int32_t mapID, int32_t buildingID,
                                                        std::string requestToken);
};

}  // namespace Service
