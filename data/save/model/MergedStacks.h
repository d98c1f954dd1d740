#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"

// One stack per item id with the counts summed, in the order each id first appears; a list to show.
inline std::vector<ItemValueStateData> MergedStacks(const std::vector<ItemValueStateData>& stacks) {
    std::vector<ItemValueStateData> merged;
    for (const ItemValueStateData& stack : stacks) {
        bool added = false;
        for (ItemValueStateData& shown : merged) {
            if (shown.ID == stack.ID) {
                shown.Cnt += stack.Cnt;
                added = true;
                break;
            }
        }
        if (!added)
            merged.push_back(stack);
    }
    return merged;
}
