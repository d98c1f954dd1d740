/*
 * Checks how ItemShortagePrice::Math turns a list of missing items into a price in gems and one in
 * white stones. The tests write their own rows into the shared item table, because the price
 * depends on the Point of the missing items and of the two currencies. The fixture saves the real
 * currency rows before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/widgets/WidgetsFixture.h"
#include "widgets/prices/ItemShortagePrice.h"

namespace widgets_test {
namespace {

class ItemShortagePriceTest : public WidgetsFixture {
protected:
    // The base set-up runs first, as the rows are read from the table straight after it. They are
    // copied by value because the tests overwrite the entries they come from.
    void SetUp() override {
        WidgetsFixture::SetUp();
        gem_ = *TableManager::ItemTable.GetData(ItemShortagePrice::GemID);
        white_ = *TableManager::ItemTable.GetData(ItemShortagePrice::WhiteGemID);
    }
    // Restores the currencies before the base tears down. The 91001 to 91003 rows are not put back
    // here, so a test that uses them has to write them itself.
    void TearDown() override {
        PutItemRow(gem_);
        PutItemRow(white_);
        WidgetsFixture::TearDown();
    }
    static ItemData Row(int id, int type, int point) {
        ItemData row;
        row.Id = id;
        row.Typeid = type;
        row.Point = point;
        return row;
    }

private:
    ItemData gem_;
    ItemData white_;
};

TEST_F(ItemShortagePriceTest, ShortfallsArePricedInGemsAndWhiteStones) {
    PutItemRow(Row(ItemShortagePrice::GemID, 0, 20));
    PutItemRow(Row(ItemShortagePrice::WhiteGemID, 0, 4));
    PutItemRow(Row(91001, 1, 10));  // a material
    PutItemRow(Row(91002, 0, 10));  // a special item
    PutItemRow(Row(91003, 0, 5));   // a cheaper special item
    struct Case {
        const char* what;
        std::vector<ItemValueStateData> shortfall;
        int gems;
        int stones;
    };
    // The expected prices follow count times Point, doubled for type 1, divided by the currency's
    // Point and rounded up. Three materials are worth 3 * 10 * 2 = 60, so 60 / 20 = 3 gems and 60
    // / 4 = 15 stones. Three special items are worth 30, so 1.5 becomes 2 and 7.5 becomes 8. A
    // missing row or a negative count adds nothing, and a negative count gives no credit.
    const Case cases[] = {
        {"three materials", {{91001, 3}}, 3, 15},
        {"three special items, 1.5 rounded up", {{91002, 3}}, 2, 8},
        {"five cheap special items, 1.25 and 6.25 rounded up, not to the nearest", {{91003, 5}}, 2, 7},
        {"both, summed in order", {{91001, 3}, {91002, 3}}, 5, 23},
        {"nothing short", {}, 0, 0},
        {"an id without a row", {{123, 5}}, 0, 0},
        {"a negative count", {{91001, -3}}, 0, 0},
    };
    for (const Case& c : cases) {
        const ItemShortagePrice price = ItemShortagePrice::Math(c.shortfall);
        EXPECT_EQ(price.CostGem, c.gems) << c.what;
        EXPECT_EQ(price.CostGemWhite, c.stones) << c.what;
        // Availability depends on the currencies' points and not on the shortfall, so it holds for
        // an empty list too.
        EXPECT_TRUE(price.GemAvailable && price.WhiteGemAvailable) << c.what;
    }
}

// Fault: a currency of point 0 divided the price by zero, and the infinite price became an
// undefined integer.
TEST_F(ItemShortagePriceTest, ACurrencyOfPointZeroDisablesItsPurchaseInsteadOfDividingByZero) {
    PutItemRow(Row(91001, 1, 10));
    struct Case {
        int gemPoint;
        int whitePoint;
        bool gemAvailable;
        bool whiteAvailable;
        int gems;
        int stones;
    };
    // The shortfall is worth 60 in every row, so a white stone of 5 points gives 12 and a gem of
    // 10 points gives 6. A currency of zero or negative points is marked unavailable at cost 0,
    // and the other one is still priced.
    const Case cases[] = {
        {0, 5, false, true, 0, 12},
        {10, 0, true, false, 6, 0},
        {0, 0, false, false, 0, 0},
        {-4, 5, false, true, 0, 12},
    };
    for (const Case& c : cases) {
        PutItemRow(Row(ItemShortagePrice::GemID, 0, c.gemPoint));
        PutItemRow(Row(ItemShortagePrice::WhiteGemID, 0, c.whitePoint));
        const ItemShortagePrice price = ItemShortagePrice::Math({{91001, 3}});
        const std::string where = std::to_string(c.gemPoint) + "/" + std::to_string(c.whitePoint);
        EXPECT_EQ(price.GemAvailable, c.gemAvailable) << where;
        EXPECT_EQ(price.WhiteGemAvailable, c.whiteAvailable) << where;
        EXPECT_EQ(price.CostGem, c.gems) << where;
        EXPECT_EQ(price.CostGemWhite, c.stones) << where;
    }
}

TEST_F(ItemShortagePriceTest, AHugeShortfallCostsTheLargestPriceNotAnOverflow) {
    PutItemRow(Row(ItemShortagePrice::GemID, 0, 1));
    PutItemRow(Row(ItemShortagePrice::WhiteGemID, 0, 1));
    PutItemRow(Row(91001, 1, 2000000000));
    // The value is far beyond the range of int even with a currency of 1 point, so the price stops
    // at the largest int.
    const ItemShortagePrice price = ItemShortagePrice::Math({{91001, 2000000000}});
    EXPECT_EQ(price.CostGem, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace widgets_test
