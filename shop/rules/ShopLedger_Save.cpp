/*
 * Passes the shop rules' balance checks, payments and grants on to the live player managers and
 * keeps no state of its own. Pay codes 1 to 4 stand for gems, music coins, money and moonstones.
 * Gems have their own spend call, while the other three are spent as account items.
 */
#include "shop/rules/ShopLedger_Save.h"

#include "player/equipment/EquipageManager.h"
#include "player/items/EtcItemManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"

namespace {

// The account item of a currency other than gems (0 for none).
int CurrencyItem(int pay) {
    switch (pay) {
        case 2:
            return ItemManager::MusicCoin;
        case 3:
            return ItemManager::MoneyID;
        case 4:
            return ItemManager::MoonStone;
        default:
            return 0;
    }
}

}  // namespace

int ShopLedger_Save::Balance(int pay) {
    switch (pay) {
        case 1:
            return ItemManager::TotalGemCount();
        case 2:
            return ItemManager::MusicCoinCount();
        case 3:
            return ItemManager::MoneyCount();
        case 4:
            return ItemManager::MoonStoneCount();
        default:
            return 0;
    }
}

// Gems leave the test to ReduceGem and return its answer. The other currencies are compared with
// Balance first: with 100 coins a price of 120 returns false before ReduceItem is called, while a
// price of exactly 100 goes on to it.
bool ShopLedger_Save::Pay(int mapID, int pay, int price) {
    if (pay == 1)
        return ItemManager::ReduceGem(price);
    const int item = CurrencyItem(pay);
    // Item 0 marks an unknown pay code, so such a payment is refused even at price 0.
    if (item == 0 || price > Balance(pay))
        return false;
    return ItemManager::ReduceItem(mapID, item, price);
}

void ShopLedger_Save::AddItem(int mapID, int itemID, int count) {
    ItemManager::AddItem(mapID, itemID, count);
}

void ShopLedger_Save::AddEquipage(int mapID, int itemID, int quality) {
    EquipageManager::AddEquipage(mapID, EquipageManager::CreateNewEquipage_SpecifyQuality(itemID, quality));
}

void ShopLedger_Save::AddSongUnlock(int songID) {
    PlayerInfoManager::AddSongUnlock(songID);
}

void ShopLedger_Save::AddChartUnlock(int songID, int diff) {
    PlayerInfoManager::AddChartUnlock(songID, diff);
}

void ShopLedger_Save::AddPlayerHead(int headID) {
    PlayerInfoManager::AddPlayerHead(headID);
}

void ShopLedger_Save::AddCharacter(int charID) {
    EtcItemManager::AddEtcItem(EtcItemAddValues{EtcItemManager::ID_Character, charID, 0, 0});
}

bool ShopLedger_Save::HavePurchased(const std::string& productID) {
    return PlayerInfoManager::Have_PurchasedID(productID);
}

void ShopLedger_Save::AddPurchased(const std::string& productID) {
    PlayerInfoManager::Add_PurchasedIDList(productID);
}
