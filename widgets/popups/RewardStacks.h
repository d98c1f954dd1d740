#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"

// What the reward popups show of a list of rewards, the one place they sum it: an item (or island
// experience, or stamina) given several times shows once, where it first comes, with the counts
// summed; a reward whose count names what it brings (an avatar, a song, a chart, a character, a story
// step) keeps a row of its own.
class RewardStacks {
public:
    static std::vector<ItemValueStateData> Shown(const std::vector<ItemValueStateData>& rewards);
};
