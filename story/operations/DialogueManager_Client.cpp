/*
 * Carries out story operations on the device by asking StoryRules for a check first and applying
 * the change only when it succeeds. The two main-story calls share StoryGrant, which also shows
 * the rewards. Refusals of unlocks, progress and story steps are logged and end quietly, while the
 * two option-event calls hand the check result back to their caller. The isRepeatApi flag has no
 * effect in any of them.
 */
#include "story/operations/DialogueManager_Client.h"

#include <utility>

#include "engine/base/Log.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/operations/StoryRules.h"
#include "ui/services/UiServices.h"

// The getter must not be null, since the accessors dereference it without a test.
DialogueManager_Client::DialogueManager_Client(std::shared_ptr<::DialogueManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<void> DialogueManager_Client::AddDialogueUnlock(std::string dialogueID, bool /*isRepeatApi*/) {
    const ServerAPIResult check = StoryRules::CheckDialogueUnlock(dialogueID);
    if (!check.IsSuccess) {
        engine::Log::Warning("DialogueManager_Client: " + check.FailMessage);
        co_return;
    }
    PlayerInfoManager::AddDialogueUnlock(dialogueID);
}

engine::Task<void> DialogueManager_Client::SetMainProgress(int ToProgress, bool /*isRepeatApi*/) {
    const ServerAPIResult check = StoryRules::CheckMainProgress(ToProgress);
    if (!check.IsSuccess) {
        engine::Log::Warning("DialogueManager_Client: " + check.FailMessage);
        co_return;
    }
    engine::Task<void> stored = getter_->SetMainProgress(ToProgress);
    // Awaiting the getter's task means this one completes only after that task has.
    co_await std::move(stored);
}

engine::Task<void> DialogueManager_Client::FinishMainStory(int mapID, int progress, bool /*isRepeatApi*/) {
    // With no dialogue given, nothing is marked read, and the result is dropped: a refused step is
    // only logged, and no story clear is reported.
    StoryGrant(mapID, progress, nullptr);
    co_return;
}

engine::Task<void> DialogueManager_Client::SetMainStoryProgress(int mapID, int progress,
                                                                std::string dialogueID,
                                                                bool /*isRepeatApi*/) {
    // The clear is reported for any accepted step, even one that gives no rewards. The pointer to
    // dialogueID is used only during this call.
    if (StoryGrant(mapID, progress, &dialogueID))
        UiServices::LobbyServices()->ReportProgress_StoryClear();
    co_return;
}

bool DialogueManager_Client::StoryGrant(int mapID, int progress, const std::string* dialogueID) {
    const ServerAPIResult check = StoryRules::CheckStoryGrant(mapID, progress);
    if (!check.IsSuccess) {
        engine::Log::Warning("DialogueManager_Client: " + check.FailMessage);
        return false;
    }
    // The dialogue is marked only after the check, so a refused step leaves it unread.
    if (dialogueID != nullptr)
        PlayerInfoManager::AddDialogueUnlock(*dialogueID);
    std::vector<ItemValueStateData> rewards = StoryRules::StoryGrant(mapID, progress);
    // An empty list shows nothing and leaves the rewards of the previous grant in rewards_.
    if (!rewards.empty()) {
        rewards_.Replace(std::move(rewards));
        rewards_.ShowExtraRewardInfo();
    }
    return true;
}

engine::Task<ServerAPIResult> DialogueManager_Client::FinishRandomDrama(int mapID, int CharID,
                                                                        std::string optionEventID,
                                                                        int chooseIndex,
                                                                        bool /*isRepeatApi*/) {
    // A refusal is not logged here; the returned result is the caller's only sign that nothing was
    // applied.
    const ServerAPIResult check = StoryRules::CheckRandomDrama(mapID, CharID, optionEventID, chooseIndex);
    if (check.IsSuccess)
        StoryRules::FinishRandomDrama(mapID, CharID, optionEventID, chooseIndex);
    co_return check;
}

engine::Task<ServerAPIResult> DialogueManager_Client::FinishSPEvent(int mapID, int CharID,
                                                                    std::string optionEventID,
                                                                    int chooseIndex, bool /*isRepeatApi*/) {
    // A character without a mission, or a mission without a special event, has nothing to apply.
    const ServerAPIResult check = StoryRules::CheckSPEvent(mapID, CharID, optionEventID, chooseIndex);
    // The same check, apply and return order as FinishRandomDrama, but with the special event's
    // own rules.
    if (check.IsSuccess)
        StoryRules::FinishSPEvent(mapID, CharID, optionEventID, chooseIndex);
    co_return check;
}
