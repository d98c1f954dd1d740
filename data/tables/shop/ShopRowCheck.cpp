/*
 * Decides which loaded shop rows can be sold and takes the others out of their tables. A product
 * check tests the price first, then its own fields, and stops at the first problem, so a row
 * yields one reason. DropUnsellableRows runs the checks table by table through Drop, which logs
 * each reason. The checks look rows up in the item, character and treasure equipment tables of
 * TableManager, so those must be filled before the shop tables are filtered.
 */
#include "data/tables/shop/ShopRowCheck.h"

#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"

namespace {

using Reason = std::optional<std::string>;

bool IsItem(int id) {
    return TableManager::ItemTable.GetData(id) != nullptr;
}

bool IsEquipment(int id) {
    const ItemData* row = TableManager::ItemTable.GetData(id);
    return row != nullptr && row->Typeid == ItemTable::Type_Equipage;
}

// An id of -1 marks an unused slot, which passes whatever its count. If 100003 is a listed item
// other than equipment and its count is 0, slot 2 answers "item 2 (100003) has no count".
Reason Slot(int id, int count, int slot) {
    if (id == -1)
        return std::nullopt;
    const std::string which = "item " + std::to_string(slot) + " (" + std::to_string(id) + ")";
    if (!IsItem(id))
        return which + " is not an item";
    // Equipment passes with any count; only other items need at least 1.
    if (!IsEquipment(id) && count < 1)
        return which + " has no count";
    return std::nullopt;
}

template <typename Table, typename Check>
void Drop(Table& table, const char* name, Check check) {
    // RemoveRowsWhere judges all rows before it removes the first, so the log lines come after the
    // whole table has been checked.
    table.RemoveRowsWhere(check, [name](const std::string& key, const std::string& why) {
        engine::Log::Warning(std::string("ShopRowCheck: ") + name + " \"" + key + "\" is not sold: " + why);
    });
}

}  // namespace

Reason ShopRowCheck::Price(int price) {
    if (price < 0)
        return "the price " + std::to_string(price) + " is negative";
    return std::nullopt;
}

Reason ShopRowCheck::SongPack(const IAP_SongPackData& row) {
    if (Reason price = Price(row.Price))
        return price;
    if (row.Song1 <= 0)
        return "its first song is not set";
    // Gaps are allowed, so -1, 15, -1 passes, but 0 or -2 in one of these slots is refused.
    for (int song : {row.Song2, row.Song3, row.Song4}) {
        if (song != -1 && song <= 0)
            return "song " + std::to_string(song) + " is no song id";
    }
    return std::nullopt;
}

Reason ShopRowCheck::GiftPack(const IAP_GiftPackData& row) {
    if (Reason price = Price(row.Price))
        return price;
    if (Reason slot = Slot(row.Item1_Id, row.Item1_Count, 1))
        return slot;
    if (Reason slot = Slot(row.Item2_Id, row.Item2_Count, 2))
        return slot;
    return Slot(row.Item3_Id, row.Item3_Count, 3);
}

Reason ShopRowCheck::Gem(const IAP_GemData& row) {
    if (Reason price = Price(row.Price))
        return price;
    // A missing item and one of another type get the same answer; the null test must come before
    // Typeid is read.
    const ItemData* item = TableManager::ItemTable.GetData(row.Itemid);
    if (item == nullptr || item->Typeid != ItemTable::Type_Special)
        return "item " + std::to_string(row.Itemid) + " is no currency";
    if (row.Amount < 1 || row.Bonus < 0)
        return "the amount or the bonus is out of range";
    return std::nullopt;
}

std::vector<ItemValueStateData> ShopRowCheck::TreasureCandidates(const IAP_AdventureData& row) {
    const std::pair<int, int> stacks[] = {
        {100000, row.Money},   {100003, row.Skipticket}, {100004, row.Musiccoin}, {100005, row.Whitestone},
        {100006, row.Expgems}, {100007, row.Expgemm},    {100008, row.Expgeml},
    };
    std::vector<ItemValueStateData> candidates;
    for (const auto& [id, count] : stacks) {
        // The test is for "not 0", so a negative count would still become a candidate; Treasure
        // therefore refuses negative counts before it calls this.
        if (count != 0)
            candidates.push_back(ItemValueStateData{id, count});
    }
    return candidates;
}

std::vector<int> ShopRowCheck::TreasureEquipment(const IAP_AdventureData& row) {
    std::vector<int> ids;
    // Unset entries of 0 or -1 are left out, so the result can be shorter than the list, or empty.
    for (int id : TableManager::IAP_AdventureEquipageTable.GetEquipageList(row.Equip)) {
        if (id > 0)
            ids.push_back(id);
    }
    return ids;
}

Reason ShopRowCheck::Treasure(const IAP_AdventureData& row) {
    if (Reason price = Price(row.Price))
        return price;
    // At least one draw is needed in total, so 0 and 1 pass while 0 and 0 do not.
    if (row.Random1 < 0 || row.Random2 < 0 || row.Random1 + row.Random2 < 1)
        return std::string("the draw bag is empty");
    for (int count :
         {row.Money, row.Skipticket, row.Musiccoin, row.Whitestone, row.Expgems, row.Expgemm, row.Expgeml}) {
        if (count < 0)
            return std::string("a candidate count is negative");
    }
    // With Money 500, Expgems 2 and the other counts 0 there are 2 candidates, so Randomitem1 = 3
    // is refused when Random1 is above 0. A side without draws is not checked.
    const int candidates = static_cast<int>(TreasureCandidates(row).size());
    const bool firstOut = row.Random1 > 0 && (row.Randomitem1 < 0 || row.Randomitem1 > candidates);
    const bool secondOut = row.Random2 > 0 && (row.Randomitem2 < 0 || row.Randomitem2 > candidates);
    if (firstOut || secondOut)
        return "a draw takes more than its " + std::to_string(candidates) + " candidates";
    // The equipment row matters only when Random1 is above 0; a treasure with Random2 draws alone
    // passes without one.
    if (row.Random1 > 0) {
        if (!TableManager::IAP_AdventureEquipageTable.ContainsKey(row.Equip))
            return "its equipment row " + std::to_string(row.Equip) + " is missing";
        const std::vector<int> listed = TableManager::IAP_AdventureEquipageTable.GetEquipageList(row.Equip);
        // Entries of 0 and -1 pass here as unset, but the test after the loop still demands at
        // least one real id.
        for (int id : listed) {
            if (id > 0 && !IsEquipment(id))
                return "equipment " + std::to_string(id) + " is no equipment item";
            if (id < -1)
                return "equipment " + std::to_string(id) + " is no id";
        }
        if (TreasureEquipment(row).empty())
            return "its equipment row " + std::to_string(row.Equip) + " names no equipment";
    }
    return std::nullopt;
}

Reason ShopRowCheck::PlayerHead(const IAP_PlayerHeadData& row) {
    if (Reason price = Price(row.Price))
        return price;
    if (row.Headid < 0)
        return "avatar " + std::to_string(row.Headid) + " is no avatar id";
    if (row.Islandid < 0)
        return "island " + std::to_string(row.Islandid) + " is no island";
    return std::nullopt;
}

Reason ShopRowCheck::Character(const IAP_CharData& row) {
    if (Reason price = Price(row.Price))
        return price;
    if (!TableManager::CharacterTable.ContainsKey(row.Charid))
        return "character " + std::to_string(row.Charid) + " does not exist";
    if (row.Clan < 0)
        return "island " + std::to_string(row.Clan) + " is no island";
    return std::nullopt;
}

Reason ShopRowCheck::Chart(const IAP_SongChartData& row) {
    if (Reason price = Price(row.Price))
        return price;
    if (row.Song <= 0)
        return "song " + std::to_string(row.Song) + " is no song id";
    // The bounds match the columns D2unlock to D5unlock of SongSheet; the first chart has no such
    // column.
    if (row.Diff < 2 || row.Diff > 5)
        return "difficulty " + std::to_string(row.Diff) + " has no unlock list";
    return std::nullopt;
}

void ShopRowCheck::DropUnsellableRows() {
    Drop(TableManager::IAP_SongPackTable, "song pack", [](const auto& row) { return SongPack(row); });
    Drop(TableManager::IAP_GiftPackTable, "gift pack", [](const auto& row) { return GiftPack(row); });
    Drop(TableManager::IAP_GemTable, "gem product", [](const auto& row) { return Gem(row); });
    Drop(TableManager::IAP_AdventureTable, "treasure pack", [](const auto& row) { return Treasure(row); });
    Drop(TableManager::IAP_PlayerHeadTable, "avatar", [](const auto& row) { return PlayerHead(row); });
    Drop(TableManager::IAP_CharDataTable, "character", [](const auto& row) { return Character(row); });
    Drop(TableManager::IAP_SongChartTable, "chart", [](const auto& row) { return Chart(row); });
    // Island rows have only their price checked.
    Drop(TableManager::IAP_MapTable, "island", [](const auto& row) { return Price(row.Price); });
}
