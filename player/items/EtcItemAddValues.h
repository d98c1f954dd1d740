#pragma once

#include <cstdint>

// One non-inventory reward: its id, the amount or target id, and the island and character it is for.
struct EtcItemAddValues {
    int32_t ItemID = 0;
    int32_t ItemCount = 0;
    int32_t MapID = 0;
    int32_t CharID = 0;
};
