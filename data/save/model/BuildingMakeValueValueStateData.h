/*
 * Splits production into finished ids, the one product in progress and the ids still waiting,
 * compared and serialised together.
 */
#pragma once

#include <vector>

#include "data/save/model/BuildingProductProgress.h"
#include "engine/text/JsonField.h"

// A building's production queue.
struct BuildingMakeValueValueStateData {
    int ProductSpace = 3;
    // Finished product ids waiting to be collected.
    std::vector<int> FinishProductList;
    ::BuildingProductProgress BuildingProductProgress;
    // A vector, so one product id can wait several times.
    std::vector<int> WaitProductList;

    bool operator==(const BuildingMakeValueValueStateData&) const = default;

    BRIM_JSON_FIELDS(BuildingMakeValueValueStateData, ProductSpace, FinishProductList,
                     BuildingProductProgress, WaitProductList)
};
