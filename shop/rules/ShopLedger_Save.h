#pragma once

#include "shop/rules/IShopLedger.h"

// The device's ledger: the live save through the player rules (each change raises its event; nothing
// writes the save file).
class ShopLedger_Save final : public IShopLedger {
public:
    int Balance(int pay) override;
    bool Pay(int mapID, int pay, int price) override;
    void AddItem(int mapID, int itemID, int count) override;
    void AddEquipage(int mapID, int itemID, int quality) override;
    void AddSongUnlock(int songID) override;
    void AddChartUnlock(int songID, int diff) override;
    void AddPlayerHead(int headID) override;
    void AddCharacter(int charID) override;
    bool HavePurchased(const std::string& productID) override;
    void AddPurchased(const std::string& productID) override;
};
