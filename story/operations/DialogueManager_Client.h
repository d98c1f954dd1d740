#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IDialogueManager.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "story/operations/ExtraRewardInfo.h"

// The story family in local mode: the story rules (StoryRules) applied to the live save on the device,
// and the step rewards they give shown. A step ahead of the next one, or an option refused, changes
// nothing.
class DialogueManager_Client : public IDialogueManager {
public:
    explicit DialogueManager_Client(std::shared_ptr<::DialogueManager_Getter_Client> getter);

    IDialogueManager_Getter& DialogueManager_Getter() override { return *getter_; }
    ::DialogueManager_Getter_Client& DialogueManager_Getter_Client() { return *getter_; }

    engine::Task<void> AddDialogueUnlock(std::string dialogueID, bool isRepeatApi) override;
    engine::Task<void> SetMainProgress(int ToProgress, bool isRepeatApi) override;
    engine::Task<void> FinishMainStory(int mapID, int progress, bool isRepeatApi) override;
    engine::Task<void> SetMainStoryProgress(int mapID, int progress, std::string dialogueID,
                                            bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishRandomDrama(int mapID, int CharID, std::string optionEventID,
                                                    int chooseIndex, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishSPEvent(int mapID, int CharID, std::string optionEventID,
                                                int chooseIndex, bool isRepeatApi) override;

    ExtraRewardInfo& Rewards() { return rewards_; }

private:
    // The story grant after its check (the dialogue, when given, marked read first); the rewards it
    // gave shown. False, logged, when the step lies ahead.
    bool StoryGrant(int mapID, int progress, const std::string* dialogueID);

    std::shared_ptr<::DialogueManager_Getter_Client> getter_;
    ExtraRewardInfo rewards_;
};
