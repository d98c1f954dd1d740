#pragma once

#include <cstdint>

// The counts of an item and of its island's storage use before and after one spend.
struct ItemCountChangeResult {
    int32_t ItemID = 0;
    int32_t OldCount = 0;
    int32_t NewCount = 0;
    int32_t OldStorageCount = 0;
    int32_t NewStorageCount = 0;

    bool operator==(const ItemCountChangeResult&) const = default;
};
