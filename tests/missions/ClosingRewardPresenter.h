/*
 * Replaces the popups a player would have to close: a Show method adds a line of text to one
 * shared list, calls the close callback and finishes without awaiting anything. Code that waits
 * for a popup therefore goes on by itself, and a test can read from the list what was shown and in
 * which order.
 */
#pragma once

#include <string>
#include <vector>

#include "missions/services/MissionRewardPopup.h"

namespace missions_test {

// The reward popups of the tests: each is recorded and closed at once.
class ClosingRewardPresenter final : public IMissionRewardPresenter {
public:
    engine::Task<void> ShowMissionPoint(const MissionValueStateData& mission,
                                        const CharacterAddExpResult& expResult,
                                        std::function<void()> close) override {
        shown.push_back(mission.ID + " exp " + std::to_string(expResult.AddExp));
        // Calling an empty std::function throws, so a missing callback is skipped. The text is
        // stored first, so a popup opened from inside the callback is listed after this one.
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowFestival(int festivalID, const MissionValueStateData&,
                                    const CharacterAddExpResult& expResult,
                                    std::function<void()> close) override {
        shown.push_back("festival " + std::to_string(festivalID) + " exp " +
                        std::to_string(expResult.AddExp));
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowRewardStack(ItemValueStateData stack, std::function<void()> close) override {
        shown.push_back("stack " + std::to_string(stack.ID) + " x" + std::to_string(stack.Cnt));
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowUnlock(ItemValueStateData entry, std::function<void()> close) override {
        shown.push_back("unlock " + std::to_string(entry.ID) + " " + std::to_string(entry.Cnt));
        if (close)
            close();
        co_return;
    }
    std::vector<std::string> shown;
};

}  // namespace missions_test
