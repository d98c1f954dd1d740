/*
 * Keeps a working copy of item counts that can be added to and spent apart from the save. TempData
 * fills the copy, so it has to run before the other methods give useful answers. AddItem and
 * ReduceItem change one row and then call Raise, which hands listeners the new numbers; the list
 * and gem methods go through these two. The checks on needs and storage read the copy and raise no
 * event.
 */
#include "player/items/ItemManager_Fake.h"

#include "core/services/ServiceSlots.h"
#include "data/map/BuildingSetting.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"

namespace {

struct State {
    engine::OrderedDictionary<int, ItemValueStateData> items;
    engine::Event<int, int> itemCount;
    engine::Event<int> money;
    engine::Event<int> gem;
};

State& TheState() {
    return ResettableSlots<State>();
}

// Both need checks use this test, so an entry with id -1, 0 or no table row is no requirement in
// either.
bool Counts(const ItemValueStateData& item) {
    return item.ID != -1 && item.ID != 0 && TableManager::ItemTable.GetData(item.ID) != nullptr;
}

int Count(int itemID) {
    const ItemValueStateData* found = TheState().items.Find(itemID);
    return found != nullptr ? found->Cnt : 0;
}

// Call it after the change, since listeners get the counts read here. An id without a table row
// changes silently.
void Raise(int itemID) {
    if (TableManager::ItemTable.GetData(itemID) == nullptr)
        return;
    if (itemID == ItemManager::FreeGem || itemID == ItemManager::CostGem)
        ItemManager_Fake::OnGemCountChange_Fake().Invoke(ItemManager_Fake::TotalGemCount());
    if (itemID == ItemManager::MoneyID)
        ItemManager_Fake::OnMoneyCountChange_Fake().Invoke(Count(itemID));
    ItemManager_Fake::OnItemCountChange_Fake().Invoke(itemID, Count(itemID));
}

}  // namespace

engine::OrderedDictionary<int, ItemValueStateData>& ItemManager_Fake::TempItemValueStateDatas() {
    return TheState().items;
}
engine::Event<int, int>& ItemManager_Fake::OnItemCountChange_Fake() {
    return TheState().itemCount;
}
engine::Event<int>& ItemManager_Fake::OnMoneyCountChange_Fake() {
    return TheState().money;
}
engine::Event<int>& ItemManager_Fake::OnGemCountChange_Fake() {
    return TheState().gem;
}

void ItemManager_Fake::TempData(int mapID) {
    auto& items = TheState().items;
    items.Clear();
    SaveDataSystem& save = SaveDataSystem::Instance();
    auto fill = [&](int id) {
        // An id may stand in both lists; both passes would ask for the same count, so the second
        // is skipped.
        if (!items.Contains(id))
            items.Set(id, ItemValueStateData(id, ItemManager::GetItemCount(mapID, id)));
    };
    for (int id : save.GetIDList_ItemValueStateData())
        fill(id);
    for (int id : save.GetIDList_Map_ItemValueStateData(mapID))
        fill(id);
    // ReduceItem ignores ids without a row, so both gem rows must exist even at 0.
    items.TryAdd(ItemManager::FreeGem, ItemValueStateData(ItemManager::FreeGem, 0));
    items.TryAdd(ItemManager::CostGem, ItemValueStateData(ItemManager::CostGem, 0));
}

int ItemManager_Fake::GetFakeItemCount(int itemID) {
    if (TableManager::ItemTable.GetData(itemID) == nullptr)
        return 0;
    auto& items = TheState().items;
    // The zero row keeps the Find below from returning null. It stays in the copy afterwards.
    items.TryAdd(itemID, ItemValueStateData(itemID, 0));
    return items.Find(itemID)->Cnt;
}

int ItemManager_Fake::TotalGemCount() {
    return Count(ItemManager::FreeGem) + Count(ItemManager::CostGem);
}

void ItemManager_Fake::AddItem(const ItemValueStateData& item) {
    auto& items = TheState().items;
    if (ItemValueStateData* found = items.Find(item.ID))
        found->Cnt += item.Cnt;
    else
        items.Set(item.ID, item);
    Raise(item.ID);
}

void ItemManager_Fake::AddItems(const std::vector<ItemValueStateData>& list) {
    for (const ItemValueStateData& item : list)
        AddItem(item);
}

void ItemManager_Fake::ReduceItem(const ItemValueStateData& item) {
    ItemValueStateData* found = TheState().items.Find(item.ID);
    if (found == nullptr)
        return;
    found->Cnt -= item.Cnt;
    Raise(item.ID);
}

void ItemManager_Fake::ReduceItems(const std::vector<ItemValueStateData>& list) {
    for (const ItemValueStateData& item : list)
        ReduceItem(item);
}

// Spends free gems first. With 30 free, 100 paid and n = 50, it takes 30 free and 20 paid, leaving
// 0 and 80; gem listeners hear 100, then 80. Too few gems in total changes nothing and raises
// nothing.
void ItemManager_Fake::ReduceGem(int n) {
    const int free = Count(ItemManager::FreeGem);
    const int paid = Count(ItemManager::CostGem);
    if (free + paid < n)
        return;
    if (free < n) {
        ReduceItem(ItemValueStateData(ItemManager::FreeGem, free));
        ReduceItem(ItemValueStateData(ItemManager::CostGem, n - free));
        return;
    }
    ReduceItem(ItemValueStateData(ItemManager::FreeGem, n));
}

void ItemManager_Fake::ReduceWhiteGem(int n) {
    if (Count(ItemManager::WhiteStone) >= n)
        ReduceItem(ItemValueStateData(ItemManager::WhiteStone, n));
}

bool ItemManager_Fake::IsEnoughItem(const std::vector<ItemValueStateData>& needItems) {
    for (const ItemValueStateData& need : needItems) {
        if (!Counts(need))
            continue;
        const ItemValueStateData* found = TheState().items.Find(need.ID);
        // A missing row counts as 0 held, so a need of 0 or less is still met.
        if (found == nullptr ? need.Cnt > 0 : found->Cnt < need.Cnt)
            return false;
    }
    return true;
}

std::vector<ItemValueStateData> ItemManager_Fake::MathItemNotEnough(
    const std::vector<ItemValueStateData>& needItems) {
    std::vector<ItemValueStateData> shortfalls;
    for (const ItemValueStateData& need : needItems) {
        if (!Counts(need))
            continue;
        const int held = GetFakeItemCount(need.ID);
        if (need.Cnt - held > 0)
            shortfalls.emplace_back(need.ID, need.Cnt - held);
    }
    return shortfalls;
}

bool ItemManager_Fake::IsItemFull(int mapID, int itemID) {
    if (itemID == -1)
        return false;
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    if (row == nullptr || row->Typeid == ItemTable::Type_Special)
        return false;
    int slots = 0;
    for (const auto& [id, item] : TheState().items) {
        const ItemData* each = TableManager::ItemTable.GetData(id);
        // Counts can fall below zero here, and such a row must not free slots: -25 at 10 per slot
        // would give -2 + 1 = -1.
        if (each == nullptr || item.Cnt < 1 || each->Typeid == ItemTable::Type_Special)
            continue;
        const int perSlot = each->Maxcount == 0 ? BuildingSetting::Srorage_MaxElelemtCount : each->Maxcount;
        // A started slot counts as a whole one: 25 pieces at 10 per slot take 2 + 1 = 3. The test
        // above also keeps a zero size out of the division.
        if (perSlot > 0)
            slots += item.Cnt / perSlot + (item.Cnt % perSlot != 0 ? 1 : 0);
    }
    const MapValueStateData* now =
        SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(MapManager::NowMapID());
    if (now != nullptr)
        slots += static_cast<int>(now->EquipageStateDatas.size());
    return slots >= ItemManager::GetStorageMaxCount(mapID);
}
