/*
 * Answers building lookups that the Id key cannot, by scanning the rows in load order.
 */
#include "data/tables/island/BuildingTable.h"

#include <string>

std::vector<int> BuildingTable::GetIDList_Map_Type(int mapID, int typeID) const {
    // No match gives an empty list without a warning, unlike the level lookup below.
    return KeysWhere([&](const BuildingData& row) { return row.Mapid == mapID && row.Typeid == typeID; });
}

std::optional<int> BuildingTable::GetID_Map_Type_Level(int mapID, int typeID, int level) const {
    // If two rows share map, type and level, the one earlier in the asset wins.
    auto key = FirstKeyWhere([&](const BuildingData& row) {
        return row.Mapid == mapID && row.Typeid == typeID && row.Level == level;
    });
    if (!key) {
        engine::Log::Warning("BuildingTable: no building of map " + std::to_string(mapID) + ", type " +
                             std::to_string(typeID) + ", level " + std::to_string(level));
    }
    return key;
}
