#pragma once

#include <cstdint>

// One gain of island experience: the island and its level and experience before and after.
struct MapAddExpResult {
    int32_t MapID = 0;
    int32_t OldLevel = 0;
    int32_t OldExp = 0;
    int32_t NewExp = 0;
    int32_t NewLevel = 0;

    bool IsLevelUp() const { return OldLevel < NewLevel; }
    bool operator==(const MapAddExpResult&) const = default;
};
