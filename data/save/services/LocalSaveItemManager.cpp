/*
 * Routes item changes to the account-wide or the island inventory of SaveDataSystem, decided by
 * the item's table row. It keeps no state of its own.
 */
#include "data/save/services/LocalSaveItemManager.h"

#include "data/save/SaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"

namespace {

// An item without a row counts as account-wide, so mapID has no effect for it.
bool IsAccountItem(int itemID) {
    constexpr int TypeSpecial = 0;
    const ItemData* row = SaveDataServices::SeedSource().GetItemData(itemID);
    return row == nullptr || row->Typeid == TypeSpecial;
}

}  // namespace

void LocalSaveItemManager::AddItem(int mapID, int itemID, int addCount) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (IsAccountItem(itemID))
        save.Add_ItemValueStateData(itemID, addCount);
    else
        save.Add_Map_ItemValueStateData(mapID, itemID, addCount);
}

// Must use the same test as AddItem, so that an item is taken from the inventory it was added to.
void LocalSaveItemManager::ReduceItem(int mapID, int itemID, int reduceCount) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (IsAccountItem(itemID))
        save.Reduce_ItemValueStateData(itemID, reduceCount);
    else
        save.Reduce_Map_ItemValueStateData(mapID, itemID, reduceCount);
}

int LocalSaveItemManager::MusicCoinCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(SaveDataSystem::MusicCoinID).Cnt;
}
