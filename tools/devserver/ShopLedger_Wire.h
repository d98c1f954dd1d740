#pragma once

#include "net/wire/SaveRecords.h"
#include "shop/rules/IShopLedger.h"

// The shop's ledger on a user's server state: items kept where their kind says (kind 0 on the
// account, the others on the island), equipment pieces named as the device names them, the
// profile's lists, a character made owned as the device makes it. Needs the data tables.
class ShopLedger_Wire final : public IShopLedger {
public:
    explicit ShopLedger_Wire(wire::ApiSaveData& state) : state_(state) {}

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

private:
    wire::PlayerInfoData& Profile();
    int Count(int mapID, int itemID) const;

    wire::ApiSaveData& state_;
};
