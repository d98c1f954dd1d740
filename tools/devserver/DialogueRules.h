#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/wire/SaveRecords.h"
#include "tools/devserver/PlayerInfoRules.h"

// The story family's rules as the device applies them in local mode (the step rule, the once-only
// grant of a step's rewards, the option entries and their requirement check are the story's own),
// applied to a user's server state. Each answers nothing when the change took effect (or had nothing
// to do) and the refusal with the local rule's code otherwise; nothing changes on a refusal. Rewards
// and awards of items, island experience, stamina, avatars, songs and charts are given as the device
// gives them; equipment and characters are not handed out here (a warning says so).
class DialogueRules {
public:
    using Refusal = PlayerInfoRules::Refusal;

    static std::optional<Refusal> AddDialogueUnlock(wire::ApiSaveData& state, const std::string& dialogueID);
    static std::optional<Refusal> SetMainProgress(wire::ApiSaveData& state, int32_t ToProgress);
    static std::optional<Refusal> FinishMainStory(wire::ApiSaveData& state, int32_t mapID, int32_t progress);
    static std::optional<Refusal> SetMainStoryProgress(wire::ApiSaveData& state, int32_t mapID,
                                                       int32_t progress, const std::string& dialogueID);
    static std::optional<Refusal> FinishRandomDrama(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                                                    const std::string& optionEventID, int32_t chooseIndex);
    static std::optional<Refusal> FinishSPEvent(wire::ApiSaveData& state, int32_t mapID, int32_t CharID,
                                                const std::string& optionEventID, int32_t chooseIndex);

    // One reward or award entry given as the device's item rules give it.
    static void AddItem(wire::ApiSaveData& state, int32_t mapID, int32_t CharID, int32_t itemID,
                        int32_t count);
};
