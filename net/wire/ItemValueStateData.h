#pragma once

#include <cstdint>

namespace wire {

// The item stack: written as the two-element array [ID, Cnt] wherever it occurs.
struct ItemValueStateData {
    int32_t ID = 0;
    int32_t Cnt = 0;

    friend bool operator==(const ItemValueStateData&, const ItemValueStateData&) = default;
};

}  // namespace wire
