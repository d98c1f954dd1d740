/*
 * Checks the purchase of missing materials with gems or with white stones, run through the popup
 * rules against the fixture's inventory. Each test sets the held counts, buys through one helper
 * that steps the fixture until the task ends, then reads the counts back. Affordable purchases
 * must add the shortfall and take the price, while refused ones must leave the counts or the whole
 * snapshot as they were.
 */
#include <gtest/gtest.h>

#include "core/settings/BaseSetting.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/setup/PlayerPopupBindings.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

constexpr int Material = 200001;  // point 5; a gem is worth 10, a white stone 5

class PlayerPopupBindingsTest : public PlayerFixture {
protected:
    // Buys for the given needs with white stones or gems and returns the result. The needs are the
    // totals wanted, not the amounts to add: with 2 held, a need of 5 buys 3.
    ServerAPIResult Buy(bool whiteStone, std::vector<ItemValueStateData> needs) {
        engine::Task<ServerAPIResult> task =
            whiteStone ? rules.ExchangeNotEnoughItemWhiteGem(Map, std::move(needs), 0, false)
                       : rules.ExchangeNotEnoughItem(Map, std::move(needs), 0, false);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    PlayerPopupRules rules;
};

TEST_F(PlayerPopupBindingsTest, TheLocalPurchaseAddsTheShortfallAndTakesItsPrice) {
    MapManager::SetNowMapID(Map);
    Hold(Map, Material, 2);
    Hold(Map, ItemManager::FreeGem, 2);
    Hold(Map, ItemManager::CostGem, 5);
    // 3 missing materials cost 3 gems, free ones first.
    EXPECT_TRUE(Buy(false, {{Material, 5}}).IsSuccess);
    EXPECT_EQ(ItemManager::GetItemCount(Map, Material), 5);
    // The price of 3 takes both free gems and 1 of the 5 paid ones, which leaves 4.
    EXPECT_EQ(ItemManager::FreeGemCount(), 0);
    EXPECT_EQ(ItemManager::CostGemCount(), 4);
    // Not enough gems: nothing changes.
    const ServerAPIResult refused = Buy(false, {{Material, 100}});
    EXPECT_FALSE(refused.IsSuccess);
    EXPECT_EQ(ItemManager::GetItemCount(Map, Material), 5);
    EXPECT_EQ(ItemManager::TotalGemCount(), 4);
}

TEST_F(PlayerPopupBindingsTest, WhiteStonesPayOnTheIsland) {
    MapManager::SetNowMapID(Map);
    Hold(Map, ItemManager::WhiteStone, 10);
    // 3 materials: 2 × 5 / 5 × 3 = 6 stones.
    EXPECT_TRUE(Buy(true, {{Material, 3}}).IsSuccess);
    EXPECT_EQ(ItemManager::GetItemCount(Map, Material), 3);
    EXPECT_EQ(ItemManager::GetItemCount(Map, ItemManager::WhiteStone), 4);
    // 3 of the 10 are held, so 7 are missing and cost 14 stones; 4 are left.
    EXPECT_FALSE(Buy(true, {{Material, 10}}).IsSuccess);
    EXPECT_EQ(ItemManager::GetItemCount(Map, ItemManager::WhiteStone), 4);
}

TEST_F(PlayerPopupBindingsTest, InServerModeThePurchaseIsRefusedNotMadeOnTheDeviceAlone) {
    BaseSetting::Instance().useServerAPI = true;
    // 50 gems would cover the 3 missing materials, so the refusal comes from the server mode and
    // not from the price.
    Hold(Map, ItemManager::FreeGem, 50);
    const std::string before = Snapshot();
    EXPECT_FALSE(Buy(false, {{Material, 3}}).IsSuccess);
    EXPECT_FALSE(Buy(true, {{Material, 3}}).IsSuccess);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace player_test
