#pragma once

#include "data/save/services/ISaveItemManager.h"

// Until the item subsystem registers its own: special items (kind 0, or without a row) count on
// the account, the rest on the island. Raises no events.
class LocalSaveItemManager : public ISaveItemManager {
public:
    void AddItem(int mapID, int itemID, int addCount) override;
    void ReduceItem(int mapID, int itemID, int reduceCount) override;
    int MusicCoinCount() override;
};
