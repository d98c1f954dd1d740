/*
 * Checks the preview copy of the item counts, which can be spent and filled without touching the
 * save. The fixture writes counts with Hold and then calls ItemManager_Fake::TempData, which takes
 * the copy, so Hold has to come before it. The cases compare the copy with the save, change the
 * copy while a snapshot watches the save, and ask the copy for shortfalls and free slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class ItemManagerFakeTest : public PlayerFixture {
protected:
    static constexpr int Wood = 910001;

    void SetUp() override {
        PlayerFixture::SetUp();
        PutItem(ItemRow(Wood, 1, 10, 0));
        MapManager::SetNowMapID(Map);
        Hold(Map, Wood, 8);
        Hold(0, ItemManager::MoneyID, 300);
        Hold(0, ItemManager::FreeGem, 4);
        ItemManager_Fake::TempData(Map);
    }
};

TEST_F(ItemManagerFakeTest, TheCopyShowsWhatTheSaveHoldsWithBothGemIds) {
    for (int id : {Wood, static_cast<int>(ItemManager::MoneyID), static_cast<int>(ItemManager::FreeGem)})
        EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(id), ItemManager::GetItemCount(Map, id)) << id;
    EXPECT_TRUE(ItemManager_Fake::TempItemValueStateDatas().Contains(ItemManager::CostGem));
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(ItemManager::CostGem), 0);
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(987654), 0);
}

TEST_F(ItemManagerFakeTest, ChangesToTheCopyTouchNoSavedCountAndRaiseOnlyPreviewEvents) {
    int realEvents = 0;
    std::vector<int> gemTotals;
    engine::ScopedConnection real = ItemManager::OnGemCountChange().Connect([&](int, int) { ++realEvents; });
    engine::ScopedConnection preview =
        ItemManager_Fake::OnGemCountChange_Fake().Connect([&](int total) { gemTotals.push_back(total); });
    Hold(0, ItemManager::CostGem, 10);
    ItemManager_Fake::TempData(Map);
    const std::string before = Snapshot();
    ItemManager_Fake::ReduceGem(10);
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(ItemManager::FreeGem), 0);
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(ItemManager::CostGem), 4);
    // Spending 10 from 4 free and 10 paid gems takes two steps: the free ones go first, leaving 14
    // - 4 = 10 in all, then 6 paid ones, leaving 4. Each step reports the total of both kinds.
    EXPECT_EQ(gemTotals, (std::vector<int>{10, 4}));
    ItemManager_Fake::ReduceItem({910077, 3});
    EXPECT_FALSE(ItemManager_Fake::TempItemValueStateDatas().Contains(910077));
    ItemManager_Fake::AddItem({910077, 3});
    EXPECT_EQ(ItemManager_Fake::TempItemValueStateDatas().Find(910077)->Cnt, 3);
    ItemManager_Fake::ReduceWhiteGem(1);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(realEvents, 0);
}

TEST_F(ItemManagerFakeTest, ChecksAgainstTheCopy) {
    ItemManager_Fake::ReduceItem({Wood, 5});
    EXPECT_FALSE(ItemManager_Fake::IsEnoughItem({{Wood, 4}}));
    EXPECT_TRUE(ItemManager_Fake::IsEnoughItem({{Wood, 3}, {-1, 50}}));
    // The copy holds 8 - 5 = 3 Wood and 300 money, so the shortfalls are 4 - 3 = 1 and 350 - 300 =
    // 50.
    EXPECT_EQ(ItemManager_Fake::MathItemNotEnough({{Wood, 4}, {ItemManager::MoneyID, 350}}),
              (std::vector<ItemValueStateData>{{Wood, 1}, {ItemManager::MoneyID, 50}}));
    // 3 + (39 x 99 - 3) makes 39 full stacks, one slot below the 40 an island has without a
    // storage building. The piece saved next takes that slot.
    ItemManager_Fake::AddItem({Wood, 39 * 99 - 3});
    EXPECT_FALSE(ItemManager_Fake::IsItemFull(Map, Wood));
    Save().Set_EquipageValueStateData(Map, "e", EquipageValueStateData("e"));
    EXPECT_TRUE(ItemManager_Fake::IsItemFull(Map, Wood)) << "the saved pieces of the island count";
    EXPECT_FALSE(ItemManager_Fake::IsItemFull(Map, ItemManager::MoneyID));
}

}  // namespace
}  // namespace player_test
