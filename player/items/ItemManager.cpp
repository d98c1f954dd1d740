/*
 * Works on the counts in SaveDataSystem; apart from the event slots it keeps no state, and storage
 * use is worked out anew at each call. Paths start from the item's table row, whose kind picks the
 * account or island store. Single spends, list spends and gem spends all end in the first
 * ReduceItem, which checks, stores and then notifies. Checks read through HeldCount, which looks
 * records up without creating them, while GetItemCount and the named counts use the getters that
 * may add a record.
 */
#include "player/items/ItemManager.h"

#include <cmath>
#include <map>

#include "core/services/ServiceSlots.h"
#include "data/map/BuildingSetting.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/EtcItemManager.h"
#include "player/profile/PlayerInfoManager.h"

namespace {

// The six events share one slot, so they are reset together.
struct Events {
    engine::Event<int, int, int> itemCount;
    engine::Event<int> money;
    engine::Event<int, int> gem;
    engine::Event<int> skipTicket;
    engine::Event<int> musicCoin;
    engine::Event<int> moonStone;
};

Events& TheEvents() {
    return ResettableSlots<Events>();
}

const ItemData* RowOf(int itemID) {
    return TableManager::ItemTable.GetData(itemID);
}

bool IsAccountKind(const ItemData& row) {
    return row.Typeid == ItemTable::Type_Special;
}

// Looks only in the account store and takes a missing record as 0, without consulting the item's
// row.
int AccountCount(int itemID) {
    const ItemValueStateData* found = SaveDataSystem::Instance().SaveData.ItemValueStateDatas.Find(itemID);
    return found != nullptr ? found->Cnt : 0;
}

// Null when the save has no record of the island; callers treat that as an empty island.
const MapValueStateData* FindMap(int mapID) {
    return SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
}

std::string Describe(int mapID, int itemID, int count) {
    return "map " + std::to_string(mapID) + " item " + std::to_string(itemID) + " count " +
           std::to_string(count);
}

// Entries that count: an id other than -1 and 0 with an item row.
bool Counts(const ItemValueStateData& item) {
    return item.ID != -1 && item.ID != 0 && RowOf(item.ID) != nullptr;
}

}  // namespace

engine::Event<int, int, int>& ItemManager::OnItemCountChange() {
    return TheEvents().itemCount;
}
engine::Event<int>& ItemManager::OnMoneyCountChange() {
    return TheEvents().money;
}
engine::Event<int, int>& ItemManager::OnGemCountChange() {
    return TheEvents().gem;
}
engine::Event<int>& ItemManager::OnSkipTickerChange() {
    return TheEvents().skipTicket;
}
engine::Event<int>& ItemManager::OnMusicCoinChange() {
    return TheEvents().musicCoin;
}
engine::Event<int>& ItemManager::OnMoonStoneChange() {
    return TheEvents().moonStone;
}

int ItemManager::MoneyCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(MoneyID).Cnt;
}
int ItemManager::FreeGemCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(FreeGem).Cnt;
}
int ItemManager::CostGemCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(CostGem).Cnt;
}
int ItemManager::TotalGemCount() {
    return FreeGemCount() + CostGemCount();
}
int ItemManager::SkipTicketCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(SkipTicket).Cnt;
}
int ItemManager::MusicCoinCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(MusicCoin).Cnt;
}
int ItemManager::MoonStoneCount() {
    return SaveDataSystem::Instance().Get_ItemValueStateData(MoonStone).Cnt;
}

int ItemManager::GetItemCount(int mapID, int itemID) {
    const ItemData* row = RowOf(itemID);
    if (row == nullptr)
        return 0;
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (IsAccountKind(*row))
        return save.Get_ItemValueStateData(itemID).Cnt;
    // Equipment ids also end up here: this reads the island's item record, not the number of
    // pieces, which are kept in EquipageStateDatas.
    return save.Get_Map_ItemValueStateData(mapID, itemID).Cnt;
}

int ItemManager::HeldCount(int mapID, int itemID) {
    const ItemData* row = RowOf(itemID);
    if (row == nullptr)
        return 0;
    if (IsAccountKind(*row))
        return AccountCount(itemID);
    const MapValueStateData* map = FindMap(mapID);
    if (map == nullptr)
        return 0;
    const ItemValueStateData* found = map->ItemStateDatas.Find(itemID);
    return found != nullptr ? found->Cnt : 0;
}

std::vector<int> ItemManager::GetItemIDListHave(int mapID) {
    return SaveDataSystem::Instance().GetIDList_Map_ItemValueStateData(mapID);
}

void ItemManager::AddItem(int mapID, int itemID, int addCount, int charID) {
    const ItemData* row = RowOf(itemID);
    if (row == nullptr) {
        // The item table has priority: an id is tried as a non-inventory reward only when it has
        // no item row. Such a reward raises none of the item events here, and an id in neither
        // table is dropped silently.
        if (EtcItemManager::CheckIsEtcItem(itemID))
            EtcItemManager::AddEtcItem(EtcItemAddValues{itemID, addCount, mapID, charID});
        return;
    }
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (IsAccountKind(*row)) {
        save.Add_ItemValueStateData(itemID, addCount);
    } else if (row->Typeid == ItemTable::Type_Equipage) {
        EquipageManager::AddEquipage(mapID, EquipageManager::CreateNewEquipage_SpecifyQuality(
                                                itemID, EquipageValueStateData::Quality_Common));
    } else {
        save.Add_Map_ItemValueStateData(mapID, itemID, addCount);
    }
    // A received item is met in the gallery (a new piece of equipment is recorded where it is stored).
    if (addCount > 0 && row->Typeid != ItemTable::Type_Equipage)
        PlayerInfoManager::AddItemInfoStateValue(itemID, addCount);
    // Comes after both the store and the gallery are updated, so a listener reading either one
    // sees the new state.
    OnItemCountChange_Invoke(mapID, itemID);
}

void ItemManager::AddItem(int mapID, const ItemValueStateData& item, int charID) {
    AddItem(mapID, item.ID, item.Cnt, charID);
}

void ItemManager::AddItems(int mapID, const std::vector<ItemValueStateData>& items, int charID) {
    for (const ItemValueStateData& item : items)
        AddItem(mapID, item.ID, item.Cnt, charID);
}

bool ItemManager::ReduceItem(int mapID, int itemID, int reduceCount) {
    const ItemData* row = RowOf(itemID);
    if (row == nullptr)
        return true;
    // A negative count is refused because subtracting it would add items. A count of 0 passes and
    // still raises the event.
    if (reduceCount < 0 || HeldCount(mapID, itemID) < reduceCount) {
        engine::Log::Warning("ItemManager: a spend above what is held is refused: " +
                             Describe(mapID, itemID, reduceCount));
        return false;
    }
    SaveDataSystem& save = SaveDataSystem::Instance();
    if (IsAccountKind(*row))
        save.Reduce_ItemValueStateData(itemID, reduceCount);
    else
        save.Reduce_Map_ItemValueStateData(mapID, itemID, reduceCount);
    OnItemCountChange_Invoke(mapID, itemID);
    return true;
}

bool ItemManager::ReduceItem(int mapID, const ItemValueStateData& item, ItemCountChangeResult& result) {
    // Returns before touching the result, so the caller's earlier values stay in it.
    if (RowOf(item.ID) == nullptr)
        return true;
    // Repeats the test of the plain spend so that the result is filled only when the spend below
    // is going to succeed.
    if (item.Cnt < 0 || HeldCount(mapID, item.ID) < item.Cnt) {
        engine::Log::Warning("ItemManager: a spend above what is held is refused: " +
                             Describe(mapID, item.ID, item.Cnt));
        return false;
    }
    result.ItemID = item.ID;
    // The old values must be read before the spend. The storage count is in slots, not pieces, so
    // it often stays the same: with 99 to a slot, going from 250 to 240 keeps 3 slots.
    result.OldCount = GetItemCount(mapID, item.ID);
    result.OldStorageCount = GetStorageNowCount(mapID);
    ReduceItem(mapID, item.ID, item.Cnt);
    result.NewCount = GetItemCount(mapID, item.ID);
    result.NewStorageCount = GetStorageNowCount(mapID);
    return true;
}

bool ItemManager::CanSpend(int mapID, const std::vector<ItemValueStateData>& items) {
    // Summed per id, since entries that each fit may not fit together: two entries of 3 need 6,
    // and 5 held is not enough. The wide type keeps the sum from overflowing.
    std::map<int, long long> needed;
    for (const ItemValueStateData& item : items) {
        if (!Counts(item))
            continue;
        // A negative entry fails the whole list; otherwise it would lower the sum and hide a real
        // need.
        if (item.Cnt < 0)
            return false;
        needed[item.ID] += item.Cnt;
    }
    for (const auto& [id, count] : needed) {
        if (HeldCount(mapID, id) < count)
            return false;
    }
    return true;
}

bool ItemManager::ReduceItems(int mapID, const std::vector<ItemValueStateData>& items) {
    // The whole list is tested before the first spend, because there is no step that gives back
    // entries already taken.
    if (!CanSpend(mapID, items)) {
        engine::Log::Warning("ItemManager: a list of spends above what is held is refused on map " +
                             std::to_string(mapID));
        return false;
    }
    for (const ItemValueStateData& item : items) {
        // Every spend raises its own event at once, so a listener called for an early entry sees
        // the later ones still unspent.
        if (RowOf(item.ID) != nullptr)
            ReduceItem(mapID, item.ID, item.Cnt);
    }
    return true;
}

bool ItemManager::ReduceGem(int reduceCount) {
    if (reduceCount < 0)
        return false;
    const int free = AccountCount(FreeGem);
    const int paid = AccountCount(CostGem);
    // Added in 64 bits because two large balances could overflow an int.
    if (static_cast<long long>(free) + paid < reduceCount)
        return false;
    if (free >= reduceCount) {
        ReduceItem(0, FreeGem, reduceCount);
        return true;
    }
    // With 30 free and 50 paid gems, a spend of 45 takes 30 free and 15 paid. A free count of 0 or
    // less takes nothing from that id and raises no event for it.
    const int fromFree = free > 0 ? free : 0;
    // The island id 0 is a placeholder, as gems are read from the account. When both ids are used,
    // the gem event is raised twice, and at the first one the paid gems are not yet taken.
    if (fromFree > 0)
        ReduceItem(0, FreeGem, fromFree);
    ReduceItem(0, CostGem, reduceCount - fromFree);
    return true;
}

void ItemManager::SetItemValueState(int mapID, const ItemValueStateData& item) {
    const ItemData* row = RowOf(item.ID);
    if (row == nullptr) {
        engine::Log::Warning("ItemManager: no item row for " + std::to_string(item.ID) + "; nothing stored");
        return;
    }
    SaveDataSystem& save = SaveDataSystem::Instance();
    // The count is stored as given, without the checks of a spend or the gallery entry of an add.
    if (IsAccountKind(*row))
        save.Set_ItemValueStateData(item);
    else
        save.Set_Map_ItemValueStateData(mapID, item);
    OnItemCountChange_Invoke(mapID, item.ID);
}

void ItemManager::OnItemCountChange_Invoke(int mapID, int itemID) {
    if (RowOf(itemID) == nullptr)
        return;
    const int count = GetItemCount(mapID, itemID);
    // The ids named here raise only their own event. A listener of the general item event is
    // therefore not told about money, gems, skip tickets, music coins or moonstones, but is told
    // about account items without a case, such as the experience gems.
    switch (itemID) {
        case MoneyID:
            OnMoneyCountChange().Invoke(count);
            break;
        case FreeGem:
        case CostGem:
            OnGemCountChange().Invoke(itemID, count);
            break;
        case SkipTicket:
            OnSkipTickerChange().Invoke(count);
            break;
        case MusicCoin:
            OnMusicCoinChange().Invoke(count);
            break;
        case MoonStone:
            OnMoonStoneChange().Invoke(count);
            break;
        default:
            OnItemCountChange().Invoke(mapID, itemID, count);
            break;
    }
}

bool ItemManager::IsEnoughItem(int mapID, const std::vector<ItemValueStateData>& needItems) {
    for (const ItemValueStateData& need : needItems) {
        // Each entry is compared on its own; CanSpend is the check that sums entries of one id.
        if (Counts(need) && HeldCount(mapID, need.ID) < need.Cnt)
            return false;
    }
    return true;
}

std::vector<ItemValueStateData> ItemManager::MathItemNotEnough(
    int mapID, const std::vector<ItemValueStateData>& needItems) {
    std::vector<ItemValueStateData> shortfalls;
    for (const ItemValueStateData& need : needItems) {
        if (!Counts(need))
            continue;
        // Needing 10 with 4 held gives an entry of 6; entries that are covered are left out, so an
        // empty list means nothing is short. The subtraction is done in 64 bits to avoid overflow.
        const long long shortfall = static_cast<long long>(need.Cnt) - HeldCount(mapID, need.ID);
        if (shortfall > 0)
            shortfalls.emplace_back(need.ID, static_cast<int>(shortfall));
    }
    return shortfalls;
}

bool ItemManager::IsItemFull(int mapID, int itemID) {
    if (itemID == -1)
        return false;
    const ItemData* row = RowOf(itemID);
    // Account items take no island storage, so they never count as full, whatever the island
    // holds.
    if (row == nullptr || IsAccountKind(*row))
        return false;
    return IsItemFull(mapID);
}

bool ItemManager::IsItemFull(int mapID) {
    // Full means no free slot. Room left in a partly filled stack is not considered.
    return GetStorageNowCount(mapID) >= GetStorageMaxCount(mapID);
}

int ItemManager::ElementCount(int mapID) {
    const MapValueStateData* map = FindMap(mapID);
    if (map == nullptr)
        return 0;
    int slots = 0;
    for (const auto& [id, item] : map->ItemStateDatas) {
        const ItemData* row = RowOf(id);
        if (row == nullptr || IsAccountKind(*row) || item.Cnt <= 0)
            continue;
        // A Maxcount of 0 means the row sets no stack size of its own, so the general one is used.
        const int perSlot = row->Maxcount == 0 ? BuildingSetting::Srorage_MaxElelemtCount : row->Maxcount;
        if (perSlot <= 0)
            continue;
        // Division rounded up: 250 pieces at 99 to a slot fill 2 slots and leave 52, which makes
        // 3.
        slots += item.Cnt / perSlot + (item.Cnt % perSlot != 0 ? 1 : 0);
    }
    return slots;
}

int ItemManager::GetStorageNowCount(int mapID) {
    const MapValueStateData* map = FindMap(mapID);
    // Each equipment piece takes a full slot, as pieces do not stack.
    const int pieces = map != nullptr ? static_cast<int>(map->EquipageStateDatas.size()) : 0;
    return ElementCount(mapID) + pieces;
}

int ItemManager::GetStorageMaxCount(int mapID) {
    return BuildingSetting::Storage_BaseSize + BuildingSetting::Storage_Level_AddSize * StorageLevel(mapID);
}

int ItemManager::StorageLevel(int mapID) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(mapID);
    if (layout == nullptr)
        return 0;
    for (const auto& [id, site] : layout->BuildingSettings) {
        // The layout tells which site is the storage, while the save holds its level. The loop
        // ends at the first storage site, even when it has no saved building and so gives level 0.
        if (site.BuildingType != BuildingSetting::Type_Storage)
            continue;
        const MapValueStateData* map = FindMap(mapID);
        const BuildingValueStateData* building =
            map != nullptr ? map->BuildingStateDatas.Find(site.ID) : nullptr;
        return building != nullptr ? building->Level : 0;
    }
    return 0;
}

double ItemManager::RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5)
        return floor;
    if (fraction > 0.5)
        return floor + 1.0;
    // Only an exact half gets here: 2.5 has the even floor 2 and stays 2, while 3.5 has the odd
    // floor 3 and becomes 4. It holds below zero too: -2.5 has floor -3 and becomes -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int ItemManager::GetItemSellPrice(int itemID) {
    const ItemData* row = RowOf(itemID);
    const ItemData* money = RowOf(MoneyID);
    // The money row's Point is the divisor below, so it has to be above 0.
    if (row == nullptr || money == nullptr || money->Point <= 0) {
        engine::Log::Warning("ItemManager: no sell price for item " + std::to_string(itemID));
        return 0;
    }
    // One fifth of the item's worth in money: an item Point of 80 with a money Point of 10 gives 8
    // * 0.2 = 1.6, sold for 2. Cheap items can round down to 0.
    const float perPiece = static_cast<float>(row->Point) / static_cast<float>(money->Point) * 0.2f;
    return static_cast<int>(RoundHalfEven(static_cast<double>(perPiece)));
}

int ItemManager::MathSkipGemCost(int minute) {
    // Every started gem is charged in full: 1 minute is 0.15 and costs 1, 10 minutes are 1.5 and
    // cost 2. Zero or negative time costs nothing.
    const float gems = std::ceil(static_cast<float>(minute) * OneMinute_GemCount);
    return gems > 0.0f ? static_cast<int>(gems) : 0;
}

int ItemManager::MathMathDailyMusicCoinLimit(int nowLevel) {
    // Level 0 gives 500 and level 3 gives 500 + 50 * 3 = 650.
    return BaseLimitMusicCoin + AddLimitMusicCoin * nowLevel;
}

int ItemManager::MathDailyMusicCoinLevelUpCostGem(int nextLevel) {
    // The price follows the level being bought, not the current one: reaching level 3 costs 20 * 3
    // = 60.
    return BaseGemCost * nextLevel;
}
