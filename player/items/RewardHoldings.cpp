/*
 * Measures what the live save holds for reward entries as plain numbers that can be compared over
 * time. Of takes the numbers before a change, and Added measures the same entries again afterwards
 * and returns those that grew. Both rely on Held, which looks in the item table first and treats
 * an id as a special reward kind only when it has no row there.
 */
#include "player/items/RewardHoldings.h"

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/items/EtcItemManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"

int64_t RewardHoldings::Held(int mapID, const ItemValueStateData& entry) {
    const SaveData& save = SaveDataSystem::Instance().SaveData;
    if (const ItemData* row = TableManager::ItemTable.GetData(entry.ID)) {
        if (row->Typeid != ItemTable::Type_Equipage)
            return ItemManager::HeldCount(mapID, entry.ID);
        // Equipment: the island's pieces of that item.
        const MapValueStateData* island = save.MapValueStateDatas.Find(mapID);
        if (island == nullptr)
            return 0;
        int64_t pieces = 0;
        for (const auto& [id, piece] : island->EquipageStateDatas)
            pieces += piece.ItemID == entry.ID ? 1 : 0;
        return pieces;
    }
    switch (entry.ID) {
        case EtcItemManager::ID_MapExp: {
            const MapValueStateData* island = save.MapValueStateDatas.Find(mapID);
            // The level sits above the low 32 bits, so a level-up counts as growth even when
            // experience drops: level 3 with 0 is more than level 2 with 900. The level is widened
            // first because a 32-bit value cannot be shifted by 32.
            return island != nullptr ? (int64_t{island->Level} << 32) + island->Exp : 0;
        }
        case EtcItemManager::ID_PlayerHead:
            // For avatars, songs, charts and characters, Cnt carries the id of the thing, not an
            // amount.
            return PlayerInfoManager::Have_PlayerHead(entry.Cnt) ? 1 : 0;
        case EtcItemManager::ID_Song:
            return PlayerInfoManager::HaveSongUnlock(entry.Cnt) ? 1 : 0;
        case EtcItemManager::ID_SongSheet_N:
        case EtcItemManager::ID_SongSheet_H:
        case EtcItemManager::ID_SongSheet_M:
        case EtcItemManager::ID_SongSheet_S:
            return PlayerInfoManager::HaveChartUnlock(entry.Cnt,
                                                      entry.ID - EtcItemManager::ID_SongSheet_N + 2)
                       ? 1
                       : 0;
        case EtcItemManager::ID_Character: {
            const CharacterValueStateData* character = save.CharacterValueStateDatas.Find(entry.Cnt);
            return character != nullptr && character->IsHave ? 1 : 0;
        }
        default:
            return 0;
    }
}

std::vector<int64_t> RewardHoldings::Of(int mapID, const std::vector<ItemValueStateData>& entries) {
    std::vector<int64_t> held;
    held.reserve(entries.size());
    for (const ItemValueStateData& entry : entries)
        held.push_back(Held(mapID, entry));
    return held;
}

std::vector<ItemValueStateData> RewardHoldings::Added(int mapID,
                                                      const std::vector<ItemValueStateData>& entries,
                                                      const std::vector<int64_t>& before) {
    std::vector<ItemValueStateData> added;
    for (size_t i = 0; i < entries.size() && i < before.size(); ++i) {
        // Matching is by position, so both lists need the same order. A returned entry keeps its
        // own Cnt, not the measured growth.
        if (Held(mapID, entries[i]) > before[i])
            added.push_back(entries[i]);
    }
    return added;
}
