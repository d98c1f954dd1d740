#pragma once

#include <functional>

#include "data/save/model/ItemValueStateData.h"
#include "engine/tasks/Task.h"

// The unlock popup of a reward entry: a song (4), a chart (5 to 8, difficulty 2 to 5) or a character
// (9), the entry's count naming the song or character; `close` runs when the player closes it. For an
// entry of another kind, or when the popup cannot be had (no UI root, logged), nothing opens, `close`
// is not run and the task gives false.
class RewardUnlockPopup {
public:
    RewardUnlockPopup() = delete;

    static bool IsUnlock(int rewardID) { return rewardID >= 4 && rewardID <= 9; }
    static engine::Task<bool> Show(ItemValueStateData entry, std::function<void()> close);
};
