/*
 * Lays out stored goods as grid cells for one page. Build splits each held item into stacks,
 * appends equipment and pads with empty cells; the ordered form then passes the list to Sort. Sort
 * depends on that layout, because it takes the first empty cell as the end of the filled ones.
 * UsedCount builds the page again and counts, so it follows the same rules.
 */
#include "screens/building/StoragePages.h"

#include <algorithm>
#include <climits>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/items/ItemManager.h"

namespace {

bool ListsItems(StoragePages::Page page, int typeID) {
    switch (page) {
        case StoragePages::Page::All:
            // Type 3 is left out because equipment is added from its own save list; listing it
            // here too would show it twice.
            return typeID != 0 && typeID != 3;
        case StoragePages::Page::Props:
            return typeID == 2;
        case StoragePages::Page::Materials:
            return typeID == 1;
        case StoragePages::Page::Equipage:
            return false;
    }
    return false;
}

bool ListsEquipage(StoragePages::Page page) {
    return page == StoragePages::Page::All || page == StoragePages::Page::Equipage;
}

// The item row behind a cell: the stack's item, or the equipment's.
int ItemIDOf(const StoragePages::Cell& cell, int mapID) {
    // Equipment cells carry itemID 0, so the real item id is looked up in the save by equipment
    // id.
    if (cell.kind == StoragePages::Cell::Kind::Equipage)
        return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, cell.equipageID).ItemID;
    return cell.itemID;
}

// The cell's key for the order, smaller first.
int SortKey(const StoragePages::Cell& cell, int mapID, StoragePages::Order order) {
    const int itemID = ItemIDOf(cell, mapID);
    switch (order) {
        case StoragePages::Order::Count:
            // Negated so that larger stacks come first: 30 gives -30. Equipment counts as one
            // piece and ties with a stack of 1.
            return cell.kind == StoragePages::Cell::Kind::Equipage ? -1 : -cell.count;
        case StoragePages::Order::Rare: {
            const ItemData* item = TableManager::ItemTable.GetData(itemID);
            return item == nullptr ? 0 : -item->Rare;
        }
        case StoragePages::Order::Work:
        case StoragePages::Order::WorkType: {
            // Items have no work value and go last. Equipment without a table row gets one less,
            // so it lands just before them.
            if (cell.kind != StoragePages::Cell::Kind::Equipage)
                return INT_MAX;
            const EquipageData* row = TableManager::EquipageTable.GetData(itemID);
            if (row == nullptr)
                return INT_MAX - 1;
            return order == StoragePages::Order::Work ? row->Work : row->Worktype;
        }
    }
    return 0;
}

}  // namespace

int StoragePages::CellCount(int used) {
    // With lines of 7, 5 used cells give 7 and 8 give 14. A full line of 7 also gives 14, which
    // keeps an empty cell free.
    return used < 1 ? 0 : used + LineMaxCount - used % LineMaxCount;
}

std::vector<StoragePages::Cell> StoragePages::Build(int mapID, Page page) {
    std::vector<Cell> cells;
    for (int itemID : ItemManager::GetItemIDListHave(mapID)) {
        const ItemData* item = TableManager::ItemTable.GetData(itemID);
        if (item == nullptr || !ListsItems(page, item->Typeid))
            continue;
        const int count = ItemManager::HeldCount(mapID, itemID);
        if (count <= 0)
            continue;
        // The fallback also keeps the divisor below from being zero.
        const int stack = item->Maxcount > 0 ? item->Maxcount : 99;
        // For 250 pieces and a stack of 99 this adds two full cells, and the remainder of 52 gets
        // its own.
        for (int i = 0; i < count / stack; ++i)
            cells.push_back({Cell::Kind::Item, itemID, stack, {}});
        if (count % stack != 0)
            cells.push_back({Cell::Kind::Item, itemID, count % stack, {}});
    }
    if (ListsEquipage(page))
        for (const std::string& id : SaveDataSystem::Instance().GetIDList_EquipageValueStateData(mapID))
            cells.push_back({Cell::Kind::Equipage, 0, 0, id});
    const int used = static_cast<int>(cells.size());
    // A default Cell is of kind Empty, so growing the vector adds the padding.
    cells.resize(static_cast<size_t>(CellCount(used)));
    return cells;
}

std::vector<StoragePages::Cell> StoragePages::Build(int mapID, Page page, Order order) {
    std::vector<Cell> cells = Build(mapID, page);
    Sort(cells, mapID, order);
    return cells;
}

void StoragePages::Sort(std::vector<Cell>& cells, int mapID, Order order) {
    const auto filled = std::find_if(cells.begin(), cells.end(),
                                     [](const Cell& cell) { return cell.kind == Cell::Kind::Empty; });
    std::vector<std::pair<int, Cell>> keyed;
    keyed.reserve(static_cast<size_t>(filled - cells.begin()));
    // Keys are computed once per cell, as they need table and save lookups. SortKey reads the cell
    // before its contents are moved into the pair.
    for (auto it = cells.begin(); it != filled; ++it)
        keyed.emplace_back(SortKey(*it, mapID, order), std::move(*it));
    // A stable sort keeps Build's order among equal keys.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        cells[i] = std::move(keyed[i].second);
}

int StoragePages::UsedCount(int mapID, Page page) {
    int used = 0;
    for (const Cell& cell : Build(mapID, page))
        if (cell.kind != Cell::Kind::Empty)
            ++used;
    return used;
}
