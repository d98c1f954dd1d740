/*
 * Pairs a product id with its time window; a default record has id 0 and both times at
 * SaveTime::Min().
 */
#pragma once

#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"

// The product a building is making.
struct BuildingProductProgress {
    int ProductID = 0;
    engine::DateTime StartTime = SaveTime::Min();
    engine::DateTime EndTime = SaveTime::Min();

    bool operator==(const BuildingProductProgress&) const = default;

    BRIM_JSON_FIELDS(BuildingProductProgress, ProductID, StartTime, EndTime)
};
