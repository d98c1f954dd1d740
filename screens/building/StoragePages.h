#pragma once

#include <string>
#include <vector>

// The four pages of the storage popup as lists of grid cells, built from the save: item stacks (up to
// the item's stack size, 99 when the table gives 0), then equipment, then empty cells up to a whole
// line of 7 and always at least one empty cell; a page with nothing on it has no cells at all. A page
// can be ordered by one of the sort button's keys.
class StoragePages {
public:
    StoragePages() = delete;
    static constexpr int LineMaxCount = 7;

    enum class Page { All = 0, Equipage = 1, Props = 2, Materials = 3 };
    // The sort button's orders: the stack's count and the rarity highest first; an equipment's work
    // and its target type lowest first, the items (which have neither) after the equipment.
    enum class Order { Count = 0, Rare = 1, Work = 2, WorkType = 3 };
    struct Cell {
        enum class Kind { Item, Equipage, Empty };
        Kind kind = Kind::Empty;
        int itemID = 0;
        int count = 0;
        std::string equipageID;
        bool operator==(const Cell&) const = default;
    };

    static std::vector<Cell> Build(int mapID, Page page);
    static std::vector<Cell> Build(int mapID, Page page, Order order);
    // Orders the filled cells by the order's key; cells of equal key keep their order and the empty
    // cells stay at the end.
    static void Sort(std::vector<Cell>& cells, int mapID, Order order);
    // Stacks and pieces of the page, the cells without the empty ones.
    static int UsedCount(int mapID, Page page);
    // The cells a page of n stacks and pieces gets.
    static int CellCount(int used);
    // The capacity of a storage at that level.
    static int Capacity(int storageLevel) { return storageLevel * 10 + 40; }
};
