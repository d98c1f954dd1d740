#pragma once

#include <string>

#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"

// The equipment a character wears on one island.
struct CharacterEquValueData {
    int MapID = 0;
    // Equipment instance id; "" when nothing is worn.
    std::string EquID;
    // Until this time the equipment worn on the island may not be changed.
    engine::DateTime EquTimeE = SaveTime::Min();

    bool operator==(const CharacterEquValueData&) const = default;

    BRIM_JSON_FIELDS(CharacterEquValueData, MapID, EquID, EquTimeE)
};
