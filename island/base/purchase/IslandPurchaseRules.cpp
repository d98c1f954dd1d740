/*
 * Checks an island purchase against the tables and the wallet, then charges it and records the
 * product ID. CheckBuyMap changes nothing and answers with a result; BuyMap takes the price and
 * appends the ID without testing the product, the currency or the balance again. A successful
 * check therefore has to come right before BuyMap, with nothing spent in between. Both turn to the
 * purchased list, so a repeated purchase costs nothing.
 */
#include "island/base/purchase/IslandPurchaseRules.h"

#include <algorithm>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/work/IslandRecords.h"
#include "player/items/ItemManager.h"

namespace {

// Gems are the sum of free and paid ones in 64 bits, so the sum is capped at the largest int
// before the cast.
int Held(int item) {
    if (item == ItemManager::FreeGem)
        return static_cast<int>(std::min<long long>(IslandRecords::Gems(), 2147483647));
    return ItemManager::HeldCount(0, item);
}

int ShortCode(int pay) {
    switch (pay) {
        case IAP_MapTable::Pay_Gem:
            return 101;
        case IAP_MapTable::Pay_MusicCoin:
            return 102;
        case IAP_MapTable::Pay_Money:
            return 103;
        case IAP_MapTable::Pay_Moonstone:
            return 104;
        default:
            return IslandPurchaseRules::PurchaseError;
    }
}

}  // namespace

bool IslandPurchaseRules::IsBought(const std::string& productID) {
    const std::vector<std::string>& bought = SaveDataSystem::Instance().Get_PlayerInfoData().PurchasedIDList;
    return std::find(bought.begin(), bought.end(), productID) != bought.end();
}

ServerAPIResult IslandPurchaseRules::CheckBuyMap(const std::string& productID) {
    const IAP_MapData* row = TableManager::IAP_MapTable.GetData(productID);
    if (row == nullptr)
        return ServerAPIResult::Fail(PurchaseError, "no island product " + productID);
    if (IsBought(productID))
        return ServerAPIResult::Success();
    const int item = IAP_MapTable::CurrencyItem(row->Pay);
    if (item == 0)
        return ServerAPIResult::Fail(PurchaseError, "cash purchases need the store");
    // A negative price is refused here because any balance would cover it. With 120 free and 200
    // paid gems, 320 are held: a price of 300 passes and one of 350 fails with 101.
    if (row->Price < 0 || Held(item) < row->Price)
        return ServerAPIResult::Fail(ShortCode(row->Pay), "not enough to buy " + productID);
    return ServerAPIResult::Success();
}

void IslandPurchaseRules::BuyMap(const std::string& productID) {
    if (IsBought(productID))
        return;
    // The row is dereferenced untested, which relies on CheckBuyMap having found the product.
    const IAP_MapData& row = *TableManager::IAP_MapTable.GetData(productID);
    const int item = IAP_MapTable::CurrencyItem(row.Pay);
    if (item == ItemManager::FreeGem)
        ItemManager::ReduceGem(row.Price);
    else
        ItemManager::ReduceItem(0, item, row.Price);
    SaveDataSystem::Instance().Get_PlayerInfoData().PurchasedIDList.push_back(productID);
}
