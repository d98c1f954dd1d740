/*
 * Serves seed tables and island layouts from containers that a test fills directly or through the
 * Add helpers. Row lookups hand out pointers into those containers, with null for a missing row,
 * while a layout is returned as a copy. The source therefore has to outlive the rows it hands out.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/save/services/ISaveSeedSource.h"

// Tables and layouts written by the test.
class FakeSaveSeedSource : public ISaveSeedSource {
public:
    std::map<int, IslandSeedLayout> layouts;
    std::vector<OrderData> orders;
    std::map<int, ItemData> items;
    std::map<int, CharacterData> characters;
    std::map<std::string, GameTaskData> gameTasks;
    std::map<std::string, ActivityTaskData> activityTasks;

    std::optional<IslandSeedLayout> GetIslandLayout(int mapID) const override {
        auto found = layouts.find(mapID);
        if (found == layouts.end())
            return std::nullopt;
        return found->second;
    }
    // Rows come in the order they were added. The pointers go into a vector, so a later AddOrder
    // may invalidate them.
    std::vector<const OrderData*> GetOrders_Map(int mapID) const override {
        std::vector<const OrderData*> rows;
        for (const auto& row : orders) {
            // A Mapid of -1 belongs to every island: with rows for 0, 1 and -1, asking for 1 gives
            // the last two.
            if (row.Mapid == mapID || row.Mapid == -1)
                rows.push_back(&row);
        }
        return rows;
    }
    const ItemData* GetItemData(int itemID) const override { return Find(items, itemID); }
    const CharacterData* GetCharacterData(int charID) const override { return Find(characters, charID); }
    const GameTaskData* GetGameTaskData(const std::string& id) const override { return Find(gameTasks, id); }
    const ActivityTaskData* GetActivityTaskData(const std::string& id) const override {
        return Find(activityTasks, id);
    }

    void AddOrder(int id, int mapID, int mapLevel, int level, int character) {
        OrderData row;
        row.Id = id;
        row.Mapid = mapID;
        row.Maplv = mapLevel;
        row.Lv = level;
        row.Chid = character;
        orders.push_back(row);
    }
    void AddItem(int id, int typeId) {
        ItemData row;
        row.Id = id;
        row.Typeid = typeId;
        // A repeated id overwrites the row in place, whereas AddOrder appends a second one.
        items[id] = row;
    }
    void AddCharacter(int id, int map, int stamina, float staminaAdd) {
        CharacterData row;
        row.Id = id;
        row.Map = map;
        row.Stamina = stamina;
        row.Stamina_Add = staminaAdd;
        characters[id] = row;
    }

private:
    // Map nodes do not move, so a returned pointer stays valid while further rows are added.
    template <typename Map, typename Key>
    static const typename Map::mapped_type* Find(const Map& map, const Key& key) {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
};
