/*
 * Answers each table and layout lookup with nothing, so callers take their not-found path:
 * LocalMissionPointSystem gets hunting area 0, and LocalSaveItemManager treats every item as
 * account-wide. The counter and achievement lists stay empty through the base class defaults.
 */
#pragma once

#include "data/save/services/ISaveSeedSource.h"

// No tables and no layouts: islands seed empty, characters have no rows.
class EmptySaveSeedSource : public ISaveSeedSource {
public:
    std::optional<IslandSeedLayout> GetIslandLayout(int) const override { return std::nullopt; }
    std::vector<const OrderData*> GetOrders_Map(int) const override { return {}; }
    const ItemData* GetItemData(int) const override { return nullptr; }
    const CharacterData* GetCharacterData(int) const override { return nullptr; }
    const GameTaskData* GetGameTaskData(const std::string&) const override { return nullptr; }
    const ActivityTaskData* GetActivityTaskData(const std::string&) const override { return nullptr; }
};
