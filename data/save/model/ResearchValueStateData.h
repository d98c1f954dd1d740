#pragma once

#include "engine/text/JsonField.h"

// The level of one research of an island.
struct ResearchValueStateData {
    int ID = 0;
    int Level = 0;

    ResearchValueStateData() = default;
    explicit ResearchValueStateData(int id) : ID(id) {}

    bool operator==(const ResearchValueStateData&) const = default;

    BRIM_JSON_FIELDS(ResearchValueStateData, ID, Level)
};
