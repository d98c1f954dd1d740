#include "widgets/popups/RewardStacks.h"

#include <algorithm>

namespace {

// The non-inventory reward kinds whose count is the id of what they bring: the avatar (3), the song
// (4), its charts (5 to 8), the character (9) and the story step (10).
constexpr int kFirstNamed = 3;
constexpr int kLastNamed = 10;

// Whether the reward's count is an amount, not the id of what it brings.
bool Counted(int id) {
    return id < kFirstNamed || id > kLastNamed;
}

}  // namespace

std::vector<ItemValueStateData> RewardStacks::Shown(const std::vector<ItemValueStateData>& rewards) {
    std::vector<ItemValueStateData> shown;
    for (const ItemValueStateData& reward : rewards) {
        auto same = std::find_if(shown.begin(), shown.end(),
                                 [&](const ItemValueStateData& row) { return row.ID == reward.ID; });
        if (Counted(reward.ID) && same != shown.end())
            same->Cnt += reward.Cnt;
        else
            shown.push_back(reward);
    }
    return shown;
}
