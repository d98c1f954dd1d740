#pragma once

#include <memory>

#include "data/save/getters/IBuildingStorageManager_Getter_Client.h"

// The storage sale on the device. A refused sale (see IBuildingStorageManager) fails with a code of
// PlayerFailCodes and changes nothing; the item's event comes before the money event.
class BuildingStorageManager_Client : public IBuildingStorageManager {
public:
    explicit BuildingStorageManager_Client(std::shared_ptr<IBuildingStorageManager_Getter_Client> getter);

    IBuildingStorageManager_Getter& BuildingStorageManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> SellItem(int mapID, int itemID, int sellCount, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SellEquipage(int mapID, std::string equipageID, bool isRepeatApi) override;

    // The checks of the two sales: success when the sale may go ahead. The forms with the held count
    // and the piece's state are the rule itself, shared with the development server.
    static ServerAPIResult CheckSellItem(int mapID, int itemID, int sellCount);
    static ServerAPIResult CheckSellItemRule(int itemID, int held, int sellCount);
    static ServerAPIResult CheckSellEquipage(int mapID, const std::string& equipageID);
    static ServerAPIResult CheckSellEquipageRule(const std::string& equipageID, bool held, bool worn);
    // The money a sale of sellCount pieces of the item brings.
    static int SellItemMoney(int itemID, int sellCount);

private:
    int GetEquipageSellPrice(int mapID, const std::string& equipageID) const;
    float GetEquipagePoint(int mapID, const std::string& equipageID) const;

    std::shared_ptr<IBuildingStorageManager_Getter_Client> getter_;
};
