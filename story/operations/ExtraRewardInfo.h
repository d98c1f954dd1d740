#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Lifetime.h"
#include "engine/tasks/Task.h"

// The story rewards of the last grant that are still to be shown, and their popups one after
// another: a song, a chart or a character 150 ms after the reward sound, an item of 90001 or more at
// once; each close shows the next. An entry without a popup of its own (island experience, an
// avatar) is passed over and the chain goes on. Main thread only.
class ExtraRewardInfo {
public:
    static constexpr int PopupDelayMilliseconds = 150;
    static constexpr int FirstItemID = 90001;

    std::vector<ItemValueStateData> TempExtraRewardList;

    // A new grant: its entries in place of those still waiting.
    void Replace(std::vector<ItemValueStateData> rewards) { TempExtraRewardList = std::move(rewards); }
    // Fire-and-forget: shows the first waiting entry; its close shows the next. While a chain runs,
    // its next close takes the entries of a new grant (one popup at a time).
    void ShowExtraRewardInfo();
    bool IsShowing() const { return showing_; }
    // Whether the chain of some manager runs: a story reward is shown, waits behind one or is on its
    // way to its popup.
    static bool AnyShowing();
    // Whether some chain took an entry whose popup has not opened yet (the delay before an unlock, the
    // popup being made): a popup opens with no input.
    static bool AnyOpening();

    ExtraRewardInfo() = default;
    ~ExtraRewardInfo();
    ExtraRewardInfo(const ExtraRewardInfo&) = delete;
    ExtraRewardInfo& operator=(const ExtraRewardInfo&) = delete;

private:
    // Marks an entry taken from the list until its popup opened or it was passed over.
    class Opening {
    public:
        Opening();
        ~Opening();
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
    };

    engine::Task<void> ShowNext();
    void SetShowing(bool showing);
    bool showing_ = false;
    engine::Lifetime lifetime_;
};
