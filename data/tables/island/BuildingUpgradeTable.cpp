/*
 * Turns the flat item columns of an upgrade row into a list that callers can loop over.
 */
#include "data/tables/island/BuildingUpgradeTable.h"

#include <string>

std::vector<ItemValueStateData> BuildingUpgradeTable::UpgradeNeedItems(int upgradeID) const {
    std::vector<ItemValueStateData> items;
    const BuildingUpgradeData* row = GetData(upgradeID);
    if (row == nullptr) {
        engine::Log::Warning("BuildingUpgradeTable: no upgrade " + std::to_string(upgradeID));
        return items;
    }
    // A sixth item slot in the row would have to be added here too, or it would be left out of the
    // result.
    const int slots[][2] = {{row->Item1_Id, row->Item1_Count},
                            {row->Item2_Id, row->Item2_Count},
                            {row->Item3_Id, row->Item3_Count},
                            {row->Item4_Id, row->Item4_Count},
                            {row->Item5_Id, row->Item5_Count}};
    for (const auto& [id, count] : slots) {
        // Just the id decides: ids 101, -1, 102 yield two entries, and a count of 0 is still
        // passed on.
        if (id != -1) {
            items.emplace_back(id, count);
        }
    }
    return items;
}
