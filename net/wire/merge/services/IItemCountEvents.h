#pragma once

// The inventory's item-count events, raised after the merge stores a server item (the item
// subsystem implements it: the events for money, gems, tickets, coins and every other item).
class IItemCountEvents {
public:
    virtual ~IItemCountEvents() = default;

    // Raises the item-count events of the item with its new count.
    virtual void OnItemCountChange_Invoke(int mapID, int itemID) = 0;
};
