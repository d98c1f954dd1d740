#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/text/OrderedDictionary.h"

// A copy of the item counts that the production and campfire popups change while they are open, so
// the wallet and materials move with every queued action. Filled from the save when such a popup
// opens; never saved. It knows no item kinds and no lower bound. Main thread only.
class ItemManager_Fake {
public:
    ItemManager_Fake() = delete;

    static engine::OrderedDictionary<int, ItemValueStateData>& TempItemValueStateDatas();

    // Listeners are dropped by an engine reset. (item id, count); money count; free + paid gems.
    static engine::Event<int, int>& OnItemCountChange_Fake();
    static engine::Event<int>& OnMoneyCountChange_Fake();
    static engine::Event<int>& OnGemCountChange_Fake();

    // Empties the copy and fills it with the account's and the island's counts as ItemManager reports
    // them; the gem ids are always present. Raises nothing.
    static void TempData(int mapID);
    static int GetFakeItemCount(int itemID);
    static int TotalGemCount();

    static void AddItem(const ItemValueStateData& item);
    static void AddItems(const std::vector<ItemValueStateData>& items);
    static void ReduceItem(const ItemValueStateData& item);
    static void ReduceItems(const std::vector<ItemValueStateData>& items);
    static void ReduceGem(int reduceCount);
    static void ReduceWhiteGem(int reduceCount);

    static bool IsEnoughItem(const std::vector<ItemValueStateData>& needItems);
    static std::vector<ItemValueStateData> MathItemNotEnough(
        const std::vector<ItemValueStateData>& needItems);
    // The copy's storage use (the island's saved pieces included) against the island's capacity.
    static bool IsItemFull(int mapID, int itemID);
};
