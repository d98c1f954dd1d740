#pragma once

#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/island/FestivalData.h"

// The meeting place's festivals.
class FestivalTable : public StandardTable<FestivalData, int> {
public:
    FestivalTable() : StandardTable("FestivalTable", "GData/FestivalDataGroup", &FestivalData::Id) {}

    // Keys of the festivals of one island, in load order.
    std::vector<int> GetListID_MapID(int mapID) const {
        return KeysWhere([&](const FestivalData& row) { return row.Mapid == mapID; });
    }
    bool Contain(int festivalID) const { return ContainsKey(festivalID); }
};
