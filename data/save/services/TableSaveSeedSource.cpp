/*
 * Answers the save's questions about static game data by forwarding them to the tables of
 * TableManager or to MapDataSystem. Single rows come back as the pointers the tables give, which
 * callers check for null, while lists are returned by value.
 */
#include "data/save/services/TableSaveSeedSource.h"

#include "data/map/MapDataSystem.h"
#include "data/tables/manager/TableManager.h"

std::optional<IslandSeedLayout> TableSaveSeedSource::GetIslandLayout(int mapID) const {
    return MapDataSystem::Instance().GetIslandSeedLayout(mapID);
}

// The rows follow the order of the map's id list; a map without ids gives an empty vector.
std::vector<const OrderData*> TableSaveSeedSource::GetOrders_Map(int mapID) const {
    std::vector<const OrderData*> rows;
    for (int id : TableManager::OrderTable.GetListID_Map(mapID))
        rows.push_back(TableManager::OrderTable.GetData(id));
    return rows;
}

const ItemData* TableSaveSeedSource::GetItemData(int itemID) const {
    return TableManager::ItemTable.GetData(itemID);
}

const CharacterData* TableSaveSeedSource::GetCharacterData(int charID) const {
    return TableManager::CharacterTable.GetData(charID);
}

const GameTaskData* TableSaveSeedSource::GetGameTaskData(const std::string& gameTaskID) const {
    return TableManager::GameTaskTable.GetData(gameTaskID);
}

const ActivityTaskData* TableSaveSeedSource::GetActivityTaskData(const std::string& activityTaskID) const {
    return TableManager::ActivityTaskTable.GetData(activityTaskID);
}

std::vector<std::pair<int, std::string>> TableSaveSeedSource::GetPlayerMissionCounters() const {
    std::vector<std::pair<int, std::string>> counters;
    for (const int id : TableManager::AchievementTypeTable.ListID()) {
        // The loop relies on each listed id having a row, since the lookup is dereferenced at
        // once.
        const AchievementTypeData& row = *TableManager::AchievementTypeTable.GetData(id);
        // Rows that share both values give repeated pairs; nothing is merged here.
        counters.emplace_back(row.Condition, row.Conditionsub);
    }
    return counters;
}

std::vector<std::string> TableSaveSeedSource::GetAchievementIDs() const {
    return TableManager::AchievementTable.ListID();
}
