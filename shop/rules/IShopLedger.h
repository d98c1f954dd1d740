#pragma once

#include <string>

// Where a purchase pays and grants: the device's save (ShopLedger_Save) or a user's state on the
// development server. Item ids are those of the item table; the ledger keeps each where its kind says
// (kind 0 on the account, the others on the island). Pay kinds: 1 gems (free ones first), 2 music
// coins, 3 money, 4 moonstones.
class IShopLedger {
public:
    virtual ~IShopLedger() = default;

    virtual int Balance(int pay) = 0;
    // All or nothing: false, nothing spent, when the balance is short.
    virtual bool Pay(int mapID, int pay, int price) = 0;
    // An item of kind 0, 1 or 2.
    virtual void AddItem(int mapID, int itemID, int count) = 0;
    // A new piece of equipment on the island; its id is "<item>_<Unix seconds>", with "_2", "_3" ...
    // added when a piece of any island holds it already.
    virtual void AddEquipage(int mapID, int itemID, int quality) = 0;
    virtual void AddSongUnlock(int songID) = 0;
    // Difficulty 2 to 5.
    virtual void AddChartUnlock(int songID, int diff) = 0;
    virtual void AddPlayerHead(int headID) = 0;
    // The character joins the player once (an owned one changes nothing).
    virtual void AddCharacter(int charID) = 0;
    virtual bool HavePurchased(const std::string& productID) = 0;
    // Once; an id held already changes nothing.
    virtual void AddPurchased(const std::string& productID) = 0;
};
