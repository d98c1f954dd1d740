#pragma once

#include <cstdint>
#include <vector>

#include "data/save/model/ItemValueStateData.h"

// What the live save holds of reward entries, to tell what a merge of a server's records added,
// whatever that server marks: an item's count (on the island, or the account's; an equipment item's
// pieces on the island), 1 for an avatar,
// song, chart or character held (0 before), the island's level and experience for island experience,
// and 0 for any other entry.
class RewardHoldings {
public:
    RewardHoldings() = delete;

    static int64_t Held(int mapID, const ItemValueStateData& entry);
    // The holding of each entry now.
    static std::vector<int64_t> Of(int mapID, const std::vector<ItemValueStateData>& entries);
    // The entries whose holding grew since `before` (taken with Of for the same entries), in order.
    static std::vector<ItemValueStateData> Added(int mapID, const std::vector<ItemValueStateData>& entries,
                                                 const std::vector<int64_t>& before);
};
