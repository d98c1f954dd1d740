#pragma once

#include <string>

#include "engine/text/JsonField.h"

// A random story event placed on the island map.
struct DramaRandomValueStateData {
    std::string ID;
    // Area point it stands on; -1 none.
    int AreaPointID = -1;

    DramaRandomValueStateData() = default;
    explicit DramaRandomValueStateData(std::string id) : ID(std::move(id)) {}

    bool operator==(const DramaRandomValueStateData&) const = default;

    BRIM_JSON_FIELDS(DramaRandomValueStateData, ID, AreaPointID)
};
