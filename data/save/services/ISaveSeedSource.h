#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/services/IslandSeedLayout.h"
#include "data/tables/characters/CharacterData.h"
#include "data/tables/items/ItemData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"
#include "data/tables/tasks/OrderData.h"

// What the save reads of the data tables and the island layouts to seed islands and new saves.
// Rows are the tables' own; null when the key is absent.
class ISaveSeedSource {
public:
    virtual ~ISaveSeedSource() = default;

    // The island's layout; nothing when the island has none.
    virtual std::optional<IslandSeedLayout> GetIslandLayout(int mapID) const = 0;
    // The orders of the island and of every island, in table order.
    virtual std::vector<const OrderData*> GetOrders_Map(int mapID) const = 0;
    virtual const ItemData* GetItemData(int itemID) const = 0;
    virtual const CharacterData* GetCharacterData(int charID) const = 0;
    virtual const GameTaskData* GetGameTaskData(const std::string& gameTaskID) const = 0;
    virtual const ActivityTaskData* GetActivityTaskData(const std::string& activityTaskID) const = 0;
    // The player missions' counters ({condition, sub-condition} of each achievement type) and the
    // achievements' ids, in table order.
    virtual std::vector<std::pair<int, std::string>> GetPlayerMissionCounters() const { return {}; }
    virtual std::vector<std::string> GetAchievementIDs() const { return {}; }
};
