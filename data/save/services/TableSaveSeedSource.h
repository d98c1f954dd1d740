#pragma once

#include "data/save/services/ISaveSeedSource.h"

// The game's tables (TableManager) and island layouts (MapDataSystem). Before they are loaded it
// answers like an empty source: no layouts, no rows.
class TableSaveSeedSource : public ISaveSeedSource {
public:
    std::optional<IslandSeedLayout> GetIslandLayout(int mapID) const override;
    std::vector<const OrderData*> GetOrders_Map(int mapID) const override;
    const ItemData* GetItemData(int itemID) const override;
    const CharacterData* GetCharacterData(int charID) const override;
    const GameTaskData* GetGameTaskData(const std::string& gameTaskID) const override;
    const ActivityTaskData* GetActivityTaskData(const std::string& activityTaskID) const override;
    std::vector<std::pair<int, std::string>> GetPlayerMissionCounters() const override;
    std::vector<std::string> GetAchievementIDs() const override;
};
