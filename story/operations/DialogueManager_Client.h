#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IDialogueManager.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "story/operations/ExtraRewardInfo.h"

// The story family in local mode: the rules applied to the live save on the device. A step's
// rewards are granted once (the read list keeps their mark); an option's requirement is checked on
// the island of the call before anything is taken.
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

    // Takes one requirement entry: stamina of the character (not below 0), an item of the island.
    static void ReduceItem(int mapID, int CharID, const ItemValueStateData& entry);
    // Gives one award entry: stamina beyond the maximum, an item, a non-inventory reward.
    static void AddItem(int mapID, int CharID, const ItemValueStateData& entry);
    // Whether the character and the island hold the requirement now.
    static bool IsRequirementHeld(int mapID, int CharID, const ItemValueStateData& requirement);

    ExtraRewardInfo& Rewards() { return rewards_; }

private:
    // The step moved on when it is the next one; the step's rewards given and shown the first time.
    void StoryGrant(int mapID, int progress);
    // The option's requirement and award after the checks; a refusal when the event, the index or
    // the requirement does not hold.
    ServerAPIResult ApplyOption(int mapID, int CharID, const std::string& optionEventID, int chooseIndex);

    std::shared_ptr<::DialogueManager_Getter_Client> getter_;
    ExtraRewardInfo rewards_;
};
