#pragma once

// The inventory rules the save calls for music coins (the item subsystem implements them).
class ISaveItemManager {
public:
    virtual ~ISaveItemManager() = default;

    // Adds to the account-wide or island item by the item's kind and raises the item-count event.
    virtual void AddItem(int mapID, int itemID, int addCount) = 0;
    // Reduces without a lower bound and raises the item-count event.
    virtual void ReduceItem(int mapID, int itemID, int reduceCount) = 0;
    // The account-wide count of the music coin (item 100004).
    virtual int MusicCoinCount() = 0;
};
