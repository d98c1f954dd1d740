#pragma once

#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/tasks/OrderData.h"

// The campfire's orders.
class OrderTable : public StandardTable<OrderData, int> {
public:
    static constexpr int Rare_Common = 0;
    static constexpr int Rare_Rare = 1;

    OrderTable() : StandardTable("OrderTable", "GData/OrderDataGroup", &OrderData::Id) {}

    // Keys of the orders of one island and of every island (-1), interleaved in load order.
    std::vector<int> GetListID_Map(int map) const {
        return KeysWhere([&](const OrderData& row) { return row.Mapid == map || row.Mapid == -1; });
    }
};
