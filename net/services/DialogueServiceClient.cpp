/*
 * Forwards the dialogue calls for unlocks, main-story progress and choices in option events to the
 * inherited mService. Each function moves its credentials into the headers and passes its
 * remaining parameters after the method name, in declaration order. No progress value is stored or
 * compared here, so a repeated or lower value is passed on like any other.
 */
#include "net/services/DialogueServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> DialogueServiceClient::AddDialogueUnlock(std::string userId,
                                                                            std::string idToken,
                                                                            std::string dialogueID,
                                                                            std::string requestToken) {
    // No map is passed: dialogueID is the sole argument after the name.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "AddDialogueUnlock", std::move(dialogueID));
}

engine::Task<wire::ResponseResult> DialogueServiceClient::SetMainProgress(std::string userId,
                                                                          std::string idToken,
                                                                          int32_t ToProgress,
                                                                          std::string requestToken) {
    // Carries the progress value alone, whereas FinishMainStory and SetMainStoryProgress also send
    // a map.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SetMainProgress", ToProgress);
}

engine::Task<wire::ResponseResult> DialogueServiceClient::FinishMainStory(std::string userId,
                                                                          std::string idToken, int32_t mapID,
                                                                          int32_t progress,
                                                                          std::string requestToken) {
    // mapID comes before progress; both are int32_t, so map 2 at progress 15 must stay 2, 15.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishMainStory", mapID, progress);
}

engine::Task<wire::ResponseResult> DialogueServiceClient::SetMainStoryProgress(
    std::string userId, std::string idToken, int32_t mapID, int32_t progress, std::string dialogueID,
    std::string requestToken) {
    // Extends FinishMainStory's argument pair with a dialogueID, sent last.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SetMainStoryProgress", mapID, progress, std::move(dialogueID));
}

engine::Task<wire::ResponseResult> DialogueServiceClient::FinishRandomDrama(
    std::string userId, std::string idToken, int32_t mapID, int32_t characterID, std::string optionEventID,
    int32_t chooseIndex, std::string requestToken) {
    // The string sits between integers: map 1, character 8, event "e" and choice 0 are passed as
    // 1, 8, "e", 0. The index is not range-checked here.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishRandomDrama", mapID, characterID, std::move(optionEventID), chooseIndex);
}

engine::Task<wire::ResponseResult> DialogueServiceClient::FinishSPEvent(
    std::string userId, std::string idToken, int32_t mapID, int32_t characterID, std::string optionEventID,
    int32_t chooseIndex, std::string requestToken) {
    // Matches FinishRandomDrama in arguments and order; the name string alone separates the two
    // requests, so a copied body needs its string changed.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishSPEvent", mapID, characterID, std::move(optionEventID), chooseIndex);
}

}  // namespace Service
