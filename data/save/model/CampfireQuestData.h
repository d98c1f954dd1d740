#pragma once

#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"

// One order slot of a campfire.
struct CampfireQuestData {
    // The order row; -1 none.
    int OrderID = 0;
    engine::DateTime RefreshEndTIme = SaveTime::Min();

    CampfireQuestData() = default;
    explicit CampfireQuestData(int orderID) : OrderID(orderID) {}

    bool operator==(const CampfireQuestData&) const = default;

    BRIM_JSON_FIELDS(CampfireQuestData, OrderID, RefreshEndTIme)
};
