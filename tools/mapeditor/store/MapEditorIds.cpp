/*
 * Picks ids for new elements from those in use; FirstGap walks the list against a hash set, and
 * MaxPlusOne falls back on it at the top of the range.
 */
#include "tools/mapeditor/store/MapEditorIds.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

int MapEditorIds::FirstGap(const std::vector<int>& ids) {
    const std::unordered_set<int> used(ids.begin(), ids.end());
    for (int id : ids) {
        // Adding 1 here would overflow, so this id is passed over; if it is the only one, the
        // result is 0.
        if (id == std::numeric_limits<int>::max())
            continue;
        if (!used.contains(id + 1))
            return id + 1;
    }
    return 0;
}

int MapEditorIds::MaxPlusOne(const std::vector<int>& ids) {
    if (ids.empty())
        return 0;
    const int largest = *std::max_element(ids.begin(), ids.end());
    // Past the largest id there is no room: the first gap instead.
    return largest == std::numeric_limits<int>::max() ? FirstGap(ids) : largest + 1;
}
