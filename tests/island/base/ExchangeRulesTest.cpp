// The gem and white-stone exchanges of a shortfall, the buying of listed items and the daily
// music-coin level: the prices by points, and refusals that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/base/base/ItemPurchaseRules.h"
#include "player/api/PlayerFailCodes.h"
#include "tests/island/base/IslandFixture.h"

namespace island_test {
namespace {

// Checks what it costs to buy missing items with gems or white stones. The set-up gives the items
// and both currencies known points, and a price is the items' points, doubled for kind 1, divided
// by the currency's points and rounded up. An exchange first works out the shortfall against the
// holdings and then buys only that, while a direct purchase takes the list as given. Each Check
// call comes before the call that pays, and a refused one must leave the save unchanged.
constexpr int IslandItem = 930001;   // kind 1, 4 points
constexpr int AccountItem = 930002;  // kind 0, 6 points
constexpr int Dear = 930003;         // kind 1, 1000 points

class ExchangeRulesTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        PutItem(ItemRow(IslandItem, 1, 4));
        PutItem(ItemRow(AccountItem, 0, 6));
        PutItem(ItemRow(Dear, 1, 1000));
        // Copies of the sample rows in which only the points change. A gem is worth 10 points and
        // a white stone 4, so the same items cost more stones than gems.
        ItemData gem = *TableManager::ItemTable.GetData(ItemManager::FreeGem);
        gem.Point = 10;
        PutItem(gem);
        ItemData white = *TableManager::ItemTable.GetData(ItemManager::WhiteStone);
        white.Point = 4;
        PutItem(white);
    }
};

TEST_F(ExchangeRulesTest, TheShortfallSkipsPlaceholdersAndComparesEachEntryWithTheWholeHolding) {
    // Two held against five needed leaves three short. The second entry asks for two and is
    // compared with the same two again, so it adds nothing, although the entries together ask for
    // seven. The unknown item 999999 is dropped like the IDs -1 and 0.
    Hold(Map, IslandItem, 2);
    const std::vector<ItemValueStateData> needs = {{-1, 5},         {0, 3},      {IslandItem, 5},
                                                   {IslandItem, 2}, {999999, 4}, {AccountItem, 1}};
    const std::vector<ItemValueStateData> shortfall = ItemPurchaseRules::Shortfall(Map, needs);
    ASSERT_EQ(shortfall.size(), 2u);
    EXPECT_EQ(shortfall[0], ItemValueStateData(IslandItem, 3));
    EXPECT_EQ(shortfall[1], ItemValueStateData(AccountItem, 1));
}

TEST_F(ExchangeRulesTest, PricesFollowThePointsWithIslandItemsCountedTwice) {
    struct Case {
        std::string what;
        std::vector<ItemValueStateData> items;
        int gems;
        int whiteStones;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"three island items and five account items", {{IslandItem, 3}, {AccountItem, 5}}, 6, 14},
        {"a fraction rounds up", {{AccountItem, 1}}, 1, 2},
        {"one island item", {{IslandItem, 1}}, 1, 2},
        {"ten dear ones", {{Dear, 10}}, 2000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag picks the currency: false for gems, true for white stones.
        EXPECT_EQ(ItemPurchaseRules::Price(c.items, false), c.gems);
        EXPECT_EQ(ItemPurchaseRules::Price(c.items, true), c.whiteStones);
    }
}

TEST_F(ExchangeRulesTest, AnExchangeBuysTheShortfallFreeGemsFirst) {
    Hold(Map, IslandItem, 1);
    Hold(Map, ItemManager::FreeGem, 4);
    Hold(Map, ItemManager::CostGem, 10);
    const std::vector<ItemValueStateData> needs = {{IslandItem, 4}, {AccountItem, 5}};
    ASSERT_TRUE(ItemPurchaseRules::CheckExchange(Map, needs, false).IsSuccess);
    ItemPurchaseRules::Exchange(Map, needs, false);
    EXPECT_EQ(ItemManager::HeldCount(Map, IslandItem), 4);
    EXPECT_EQ(ItemManager::HeldCount(Map, AccountItem), 5);
    // 3 island items (2.4) and 5 account items (3.0): 6 gems, the 4 free ones first.
    EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), 0);
    // The other two gems come from the ten paid ones.
    EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::CostGem), 8);
}

TEST_F(ExchangeRulesTest, AnExchangeOfWhatIsHeldCostsNothing) {
    Hold(Map, IslandItem, 9);
    // Nine held cover the four needed, so the shortfall is empty. The check must still succeed,
    // and paying a price of zero must not touch the save.
    const std::string before = Snapshot();
    ASSERT_TRUE(ItemPurchaseRules::CheckExchange(Map, {{IslandItem, 4}}, false).IsSuccess);
    ItemPurchaseRules::Exchange(Map, {{IslandItem, 4}}, false);
    EXPECT_EQ(Snapshot(), before);
}

// A payment that cannot be paid delivers nothing: the save stays as it was, byte for byte.
TEST_F(ExchangeRulesTest, PurchasesTheWalletCannotPayAreRefusedWithoutChange) {
    Hold(Map, ItemManager::FreeGem, 5);
    Hold(Map, ItemManager::WhiteStone, 3);
    struct Case {
        std::string what;
        std::vector<ItemValueStateData> items;
        bool white;
        int code;
    };
    // One dear item costs 200 gems or 500 stones, far above the holdings. Missing gems have a fail
    // code of their own, while counts below one are NotAllowed in either currency.
    const std::vector<Case> cases = {
        {"gems short", {{Dear, 1}}, false, ItemPurchaseRules::GemNotEnoughCode},
        {"white stones short", {{Dear, 1}}, true, PlayerFailCodes::NotEnough},
        {"a count below one", {{IslandItem, 0}}, false, PlayerFailCodes::NotAllowed},
        {"a negative count", {{IslandItem, -4}}, true, PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Snapshot();
        const ServerAPIResult check = ItemPurchaseRules::CheckBuy(Map, c.items, c.white);
        EXPECT_FALSE(check.IsSuccess);
        EXPECT_EQ(check.FailCode, c.code);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(ExchangeRulesTest, TheDailyMusicCoinLevelCostsTwentyGemsTimesTheNextLevel) {
    struct Case {
        int level;
        int gems;
        bool raised;
    };
    // The price is 20 times the level being bought: 20 for level 1 and 100 for level 5, so 99 gems
    // fall one short.
    for (const Case& c : {Case{0, 20, true}, Case{4, 100, true}, Case{4, 99, false}}) {
        SCOPED_TRACE(c.level);
        Save().Get_PlayerInfoData().DailyMusicCoinLv = c.level;
        Hold(Map, ItemManager::FreeGem, c.gems);
        const std::string before = Snapshot();
        const ServerAPIResult check = ItemPurchaseRules::CheckDailyMusicCoinLevelUp();
        EXPECT_EQ(check.IsSuccess, c.raised);
        if (!check.IsSuccess) {
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        ItemPurchaseRules::DailyMusicCoinLevelUp();
        EXPECT_EQ(Save().Get_PlayerInfoData().DailyMusicCoinLv, c.level + 1);
        // The holding was exactly the price, so nothing may be left over.
        EXPECT_EQ(ItemManager::HeldCount(Map, ItemManager::FreeGem), 0);
    }
}

}  // namespace
}  // namespace island_test
