#pragma once

#include <string>

// The information popups a frame or a cell opens: the read-only item information of a long press
// and the storage item and equipment popups. Registered by the screens that own the popups.
class IItemInfoPopups {
public:
    virtual ~IItemInfoPopups() = default;

    // The read-only item information with the held count (after a long press).
    virtual void ShowItemInfoState(int itemID) = 0;
    virtual void ShowItemInfo(int itemID) = 0;
    virtual void ShowEquipageInfo(const std::string& equipageID) = 0;
};
