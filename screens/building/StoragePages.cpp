#include "screens/building/StoragePages.h"

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/items/ItemManager.h"

namespace {

bool ListsItems(StoragePages::Page page, int typeID) {
    switch (page) {
        case StoragePages::Page::All:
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

}  // namespace

int StoragePages::CellCount(int used) {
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
        const int stack = item->Maxcount > 0 ? item->Maxcount : 99;
        for (int i = 0; i < count / stack; ++i)
            cells.push_back({Cell::Kind::Item, itemID, stack, {}});
        if (count % stack != 0)
            cells.push_back({Cell::Kind::Item, itemID, count % stack, {}});
    }
    if (ListsEquipage(page))
        for (const std::string& id : SaveDataSystem::Instance().GetIDList_EquipageValueStateData(mapID))
            cells.push_back({Cell::Kind::Equipage, 0, 0, id});
    const int used = static_cast<int>(cells.size());
    cells.resize(static_cast<size_t>(CellCount(used)));
    return cells;
}

int StoragePages::UsedCount(int mapID, Page page) {
    int used = 0;
    for (const Cell& cell : Build(mapID, page))
        if (cell.kind != Cell::Kind::Empty)
            ++used;
    return used;
}
