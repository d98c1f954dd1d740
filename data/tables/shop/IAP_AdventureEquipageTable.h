#pragma once

#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/shop/IAP_AdventureEquipageData.h"

// The candidate equipment lists of the treasure packs.
class IAP_AdventureEquipageTable : public StandardTable<IAP_AdventureEquipageData, int> {
public:
    IAP_AdventureEquipageTable()
        : StandardTable("IAP_AdventureEquipageTable", "GData/IAP_AdventureEquipageDataGroup",
                        &IAP_AdventureEquipageData::Id) {}

    // `e1` to `e8` of the row, -1 entries included; empty when `id` is not a key.
    std::vector<int> GetEquipageList(int id) const {
        const IAP_AdventureEquipageData* row = GetData(id);
        if (row == nullptr) {
            return {};
        }
        return {row->E1, row->E2, row->E3, row->E4, row->E5, row->E6, row->E7, row->E8};
    }
};
