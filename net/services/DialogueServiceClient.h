/*
 * Declares the calls that report story events: a dialogue unlocked, progress reached, a story
 * finished, or an option chosen in an event. Progress and choices are given by the caller on each
 * call, since the client adds no state of its own. Results come back through a Task.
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

// The client of the dialogue service: story reads, story progress and option-event choices
// ("IDialogueServiceApi"). Made by DialogueManager_Server.
class DialogueServiceClient : public net::ServiceClientBase {
public:
    // Passed to the base by both constructors as the name of the service to reach.
    static constexpr const char* Contract = "IDialogueServiceApi";

    DialogueServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit DialogueServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // The strings are by value, so the caller's own copies may change or go away once the call has
    // been made.
    engine::Task<wire::ResponseResult> AddDialogueUnlock(std::string userId, std::string idToken,
                                                         std::string dialogueID, std::string requestToken);
    engine::Task<wire::ResponseResult> SetMainProgress(std::string userId, std::string idToken,
                                                       int32_t ToProgress, std::string requestToken);
    engine::Task<wire::ResponseResult> FinishMainStory(std::string userId, std::string idToken, int32_t mapID,
                                                       int32_t progress, std::string requestToken);
    // Differs from SetMainProgress by also taking the map and the dialogue, so the two are not
    // interchangeable.
    engine::Task<wire::ResponseResult> SetMainStoryProgress(std::string userId, std::string idToken,
                                                            int32_t mapID, int32_t progress,
                                                            std::string dialogueID, std::string requestToken);
    // chooseIndex is the option picked within optionEventID; the two belong together and go in one
    // request.
    engine::Task<wire::ResponseResult> FinishRandomDrama(std::string userId, std::string idToken,
                                                         int32_t mapID, int32_t characterID,
                                                         std::string optionEventID, int32_t chooseIndex,
                                                         std::string requestToken);
    engine::Task<wire::ResponseResult> FinishSPEvent(std::string userId, std::string idToken, int32_t mapID,
                                                     int32_t characterID, std::string optionEventID,
                                                     int32_t chooseIndex, std::string requestToken);
};

}  // namespace Service
