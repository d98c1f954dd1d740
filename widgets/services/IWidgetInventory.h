#pragma once

#include <functional>

#include "engine/base/Event.h"

// The counts and count events the item frames and cells read: the island being played, the
// inventory and the preview inventory of the production and campfire windows. Implemented by the
// player rules (ItemManager, ItemManager_Fake, MapManager) and registered in WidgetServices.
class IWidgetInventory {
public:
    virtual ~IWidgetInventory() = default;

    virtual int NowMapID() = 0;
    // Held count: account-wide for special items, else on that island; 0 outside the item table.
    virtual int GetItemCount(int mapID, int itemID) = 0;
    virtual int MoneyCount() = 0;
    // Count in the preview inventory; 0 outside the item table.
    virtual int GetFakeItemCount(int itemID) = 0;

    // (island id, item id, new count) after a count change of an inventory item.
    virtual engine::Connection OnItemCountChange(std::function<void(int, int, int)> listener) = 0;
    virtual engine::Connection OnMoneyCountChange(std::function<void(int)> listener) = 0;
    // (item id, new count) after a change of the preview inventory.
    virtual engine::Connection OnItemCountChange_Fake(std::function<void(int, int)> listener) = 0;
    virtual engine::Connection OnMoneyCountChange_Fake(std::function<void(int)> listener) = 0;
};
