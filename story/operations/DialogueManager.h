#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"

struct OptionEventData;

// The story rules that the device's and the server's forms (and the development server) share: when
// an island's main-story step moves on, which rewards a step grants and when, and the requirement and
// award of each option of an option event.
class DialogueManager {
public:
    DialogueManager() = delete;

    static constexpr int OptionCount = 4;
    // The read list remembers the steps whose rewards were granted under "StoryReward_<island>_<step>".
    static std::string RewardMark(int mapID, int progress);

    // The island's step after a grant of `progress`: the next step moves it on, any other leaves it.
    static int StepAfterGrant(int currentStep, int progress) {
        return progress == currentStep + 1 ? progress : currentStep;
    }
    // The reward rows of the island's step as item stacks, in table order.
    static std::vector<ItemValueStateData> StepRewards(int mapID, int progress);

    // The four requirements ({require k, requirevalue k}) and awards ({award k, awardvalue k}).
    static std::array<ItemValueStateData, OptionCount> MathRequire(const OptionEventData& row);
    static std::array<ItemValueStateData, OptionCount> MathAward(const OptionEventData& row);
    // The option event's row, or null (logged) for an unknown id; an index outside 0 to 3 is no option.
    static const OptionEventData* OptionEvent(const std::string& optionEventID);
    static bool IsOption(int chooseIndex) { return chooseIndex >= 0 && chooseIndex < OptionCount; }

    // Whether a requirement is met by what is held: nothing (0) and island experience (1) always; the
    // character's stamina (2) when it holds at least the amount; an item otherwise.
    static bool RequirementMet(const ItemValueStateData& requirement, int staminaHeld, int itemHeld);
};
