#pragma once

#include <vector>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/ItemValueStateData.h"

// Buying items with gems or white stones, shared by the shortage exchanges of the base manager and by
// the buying events of the production and campfire batches; and the daily music-coin level. A purchase
// that the wallet cannot pay is refused whole: nothing is added, nothing is taken. Main thread only.
class ItemPurchaseRules {
public:
    ItemPurchaseRules() = delete;

    // The shop's code of gems not enough.
    static constexpr int GemNotEnoughCode = 101;

    // The price of the items in gems (free gem's point) or white stones (the white stone's point): per
    // point over the currency's point, twice that for island items, rounded up.
    static int Price(const std::vector<ItemValueStateData>& items, bool whiteStone);
    // Every count is at least 1, the currency has a price, and the wallet covers it.
    static ServerAPIResult CheckBuy(int mapID, const std::vector<ItemValueStateData>& items, bool whiteStone);
    // Adds the items to the island, then takes the price (gems free ones first).
    static void Buy(int mapID, const std::vector<ItemValueStateData>& items, bool whiteStone);

    // What is missing of the needs on the island (placeholders and ids without a row skipped).
    static std::vector<ItemValueStateData> Shortfall(int mapID,
                                                     const std::vector<ItemValueStateData>& needItems);
    // The shortfall's purchase: its check and the purchase (nothing to buy succeeds without change).
    static ServerAPIResult CheckExchange(int mapID, const std::vector<ItemValueStateData>& needItems,
                                         bool whiteStone);
    static void Exchange(int mapID, const std::vector<ItemValueStateData>& needItems, bool whiteStone);

    // One level more of the daily music-coin allowance for 20 gems times the next level.
    static int DailyMusicCoinLevelUpPrice();
    static ServerAPIResult CheckDailyMusicCoinLevelUp();
    static void DailyMusicCoinLevelUp();
};
