/*
 * Prices a list of items in gems or white stones, checks that the wallet can pay, then adds the
 * items and takes the currency. Checking and changing are separate steps: Buy, Exchange and
 * DailyMusicCoinLevelUp refuse nothing themselves, so the matching Check method has to succeed
 * first. An exchange is a purchase of whatever the island lacks of the needs.
 */
#include "island/base/base/ItemPurchaseRules.h"

#include <string>

#include "data/save/SaveDataSystem.h"
#include "island/base/work/IslandRecords.h"
#include "player/items/ItemManager.h"
#include "widgets/prices/ItemShortagePrice.h"

namespace {

// White stones are counted on island mapID, while gems are read without an island. A balance equal
// to the price is enough: 30 held pays a price of 30.
bool Affordable(int mapID, int price, bool whiteStone) {
    if (whiteStone)
        return ItemManager::HeldCount(mapID, ItemManager::WhiteStone) >= price;
    return IslandRecords::Gems() >= price;
}

ServerAPIResult Short(bool whiteStone) {
    if (whiteStone)
        return IslandRecords::NotEnough("white stones");
    return ServerAPIResult::Fail(ItemPurchaseRules::GemNotEnoughCode, "gems not enough");
}

}  // namespace

int ItemPurchaseRules::Price(const std::vector<ItemValueStateData>& items, bool whiteStone) {
    const ItemShortagePrice price = ItemShortagePrice::Math(items);
    return whiteStone ? price.CostGemWhite : price.CostGem;
}

ServerAPIResult ItemPurchaseRules::CheckBuy(int mapID, const std::vector<ItemValueStateData>& items,
                                            bool whiteStone) {
    // Counts are tested before pricing, so a single entry of 0 or less refuses the whole list.
    for (const ItemValueStateData& item : items) {
        if (item.Cnt < 1)
            return IslandRecords::NotAllowed("a purchase of " + std::to_string(item.Cnt) + " of item " +
                                             std::to_string(item.ID));
    }
    const ItemShortagePrice price = ItemShortagePrice::Math(items);
    // Availability comes before the wallet test, because the cost of a currency without a price is
    // no basis for a comparison.
    if (whiteStone ? !price.WhiteGemAvailable : !price.GemAvailable)
        return IslandRecords::NotAllowed("the currency has no price");
    if (!Affordable(mapID, whiteStone ? price.CostGemWhite : price.CostGem, whiteStone))
        return Short(whiteStone);
    return ServerAPIResult::Success();
}

void ItemPurchaseRules::Buy(int mapID, const std::vector<ItemValueStateData>& items, bool whiteStone) {
    const int price = Price(items, whiteStone);
    ItemManager::AddItems(mapID, items);
    if (whiteStone)
        ItemManager::ReduceItem(mapID, ItemManager::WhiteStone, price);
    else
        ItemManager::ReduceGem(price);
}

std::vector<ItemValueStateData> ItemPurchaseRules::Shortfall(
    int mapID, const std::vector<ItemValueStateData>& needItems) {
    return ItemManager::MathItemNotEnough(mapID, needItems);
}

ServerAPIResult ItemPurchaseRules::CheckExchange(int mapID, const std::vector<ItemValueStateData>& needItems,
                                                 bool whiteStone) {
    return CheckBuy(mapID, Shortfall(mapID, needItems), whiteStone);
}

void ItemPurchaseRules::Exchange(int mapID, const std::vector<ItemValueStateData>& needItems,
                                 bool whiteStone) {
    // The shortfall is worked out again from the current holdings. If these change after
    // CheckExchange, the amount bought and its price can differ from what was checked.
    const std::vector<ItemValueStateData> shortfall = Shortfall(mapID, needItems);
    if (!shortfall.empty())
        Buy(mapID, shortfall, whiteStone);
}

int ItemPurchaseRules::DailyMusicCoinLevelUpPrice() {
    return ItemManager::MathDailyMusicCoinLevelUpCostGem(
        SaveDataSystem::Instance().Get_PlayerInfoData().DailyMusicCoinLv + 1);
}

ServerAPIResult ItemPurchaseRules::CheckDailyMusicCoinLevelUp() {
    if (IslandRecords::Gems() < DailyMusicCoinLevelUpPrice())
        return Short(false);
    return ServerAPIResult::Success();
}

void ItemPurchaseRules::DailyMusicCoinLevelUp() {
    // The price must be read before the level goes up. At DailyMusicCoinLv 2 it is worked out for
    // level 3; read after the increment it would be that of level 4.
    const int price = DailyMusicCoinLevelUpPrice();
    SaveDataSystem::Instance().Get_PlayerInfoData().DailyMusicCoinLv += 1;
    ItemManager::ReduceGem(price);
}
