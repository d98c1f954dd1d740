#pragma once

#include <tuple>

// The lookout part of a building; it has no members and is written as an empty object.
struct BuildingLookoutValueStateData {
    bool operator==(const BuildingLookoutValueStateData&) const = default;

    static auto JsonFields() { return std::make_tuple(); }
};
