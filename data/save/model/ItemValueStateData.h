#pragma once

#include "engine/text/JsonField.h"

// An item stack: inventory records and every reward, cost and need list.
struct ItemValueStateData {
    int ID = 0;
    int Cnt = 0;

    ItemValueStateData() = default;
    ItemValueStateData(int id, int count) : ID(id), Cnt(count) {}

    bool operator==(const ItemValueStateData&) const = default;

    BRIM_JSON_FIELDS(ItemValueStateData, ID, Cnt)
};
