// The production sheet: its places, the copies it works on, the finish rule on the copy, the rows'
// checks, the skips and the batch that closing sends.
#include <gtest/gtest.h>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/building/AdsSkipCount.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_SkipChoice_Fake.h"
#include "tests/player/TestRows.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"

namespace building_test {
namespace {

// Farm products of the sample tables: 10, 20 and 30 minutes.
constexpr int TenMinuteRecipe = 30400;  // free, two 200004
constexpr int TwentyMinutes = 30401;    // one 200004, three 200007
constexpr int ThirtyMinutes = 30402;    // free, needs farm level 2
constexpr int Barn = 6;                 // sample island 0's barn, a kind without a tutorial

class ProductionPopupTest : public BuildingScreensFixture {
protected:
    PopupUI_BuildingMake* OpenFarm() { return Open<PopupUI_BuildingMake>(Farm); }
    static int Queued(eBuildingMakeEventName name) {
        int count = 0;
        for (const BuildingMakeEvent& event : BuildingMakeManagerBase::BuildingMakeEvents())
            count += event.EventName == name ? 1 : 0;
        return count;
    }
    void Close(PopupUI_BuildingMake* popup) {
        popup->ClickX();
        Settle();
    }
    // The farm's sheet with a twenty-minute product queued (the player holding `gems`), and the skip
    // dialog of its slot.
    PopupUI_SkipChoice_Fake* SkipOfQueuedProduct(PopupUI_BuildingMake*& popup, int gems) {
        ItemManager::AddItem(Map, 200004, 1);
        SaveDataSystem::Instance().Get_PlayerInfoData();
        if (gems > 0)
            ItemManager::AddItem(Map, ItemManager::FreeGem, gems);
        popup = OpenFarm();
        popup->MakeProduct(TwentyMinutes);
        popup->ElementBuildingMakePrpgresses[0]->ClickSkip();
        Settle();
        return Station().FindPopup<PopupUI_SkipChoice_Fake>();
    }
};

TEST_F(ProductionPopupTest, TheSlotRowsAreThePlacesAndOneThatBuysTheNext) {
    struct Case {
        int places;
        size_t rows;
        bool addSlot;
        int lastPrice;
    };
    for (const Case c :
         {Case{3, 4, true, 20}, Case{5, 6, true, 60}, Case{7, 8, true, 100}, Case{8, 8, false, 0}}) {
        Record(Farm).BuildingMakeStateData.ProductSpace = c.places;
        PopupUI_BuildingMake* popup = OpenFarm();
        ASSERT_EQ(popup->ElementBuildingMakePrpgresses.size(), c.rows) << c.places;
        ElementBuildingMakePrpgress* last = popup->ElementBuildingMakePrpgresses.back().Get();
        EXPECT_EQ(last->State == eBuildingMakeProgressState::ReadyAdd, c.addSlot) << c.places;
        if (c.addSlot)
            EXPECT_EQ(last->CostGemAddSpace(), c.lastPrice) << c.places;
        Close(popup);
    }
}

TEST_F(ProductionPopupTest, ActionsChangeTheCopiesAndQueueOneEventEachUntilTheBatchOnClose) {
    ItemManager::AddItem(Map, 200004, 3);
    const BuildingValueStateData before = Record(Farm);
    PopupUI_BuildingMake* popup = OpenFarm();
    popup->MakeProduct(TenMinuteRecipe);
    popup->MakeProduct(TwentyMinutes);
    // The sheet shows the change, the save does not.
    EXPECT_EQ(popup->TempBuildingValueStateData.BuildingMakeStateData.BuildingProductProgress.ProductID,
              TenMinuteRecipe);
    EXPECT_EQ(popup->TempBuildingValueStateData.BuildingMakeStateData.WaitProductList,
              std::vector<int>{TwentyMinutes});
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(200004), 2);
    EXPECT_EQ(Record(Farm), before);
    EXPECT_EQ(Queued(eBuildingMakeEventName::MakeProduct), 2);
    EXPECT_EQ(popup->ElementBuildingMakePrpgresses[0]->State, eBuildingMakeProgressState::Making);
    EXPECT_EQ(popup->ElementBuildingMakePrpgresses[1]->State, eBuildingMakeProgressState::Wait);
    EXPECT_EQ(popup->ElementBuildingMakePrpgresses[2]->State, eBuildingMakeProgressState::Empty);
    Close(popup);
    // The batch went out (replayed on the device) and the save follows the copy.
    EXPECT_TRUE(BuildingMakeManagerBase::BuildingMakeEvents().empty());
    EXPECT_EQ(Record(Farm).BuildingMakeStateData.BuildingProductProgress.ProductID, TenMinuteRecipe);
    EXPECT_EQ(Record(Farm).BuildingMakeStateData.WaitProductList, std::vector<int>{TwentyMinutes});
    EXPECT_EQ(ItemManager::GetItemCount(Map, 200004), 2);
    EXPECT_EQ(closes, 1);
}

TEST_F(ProductionPopupTest, FinishedProductsChainFromTheEndOfTheOneBefore) {
    Record(Farm).Level = 2;
    PopupUI_BuildingMake* popup = OpenFarm();
    // One product running to 9:10 and three waiting: 30, 20 and 10 minutes.
    BuildingMakeValueValueStateData& queue = popup->TempBuildingValueStateData.BuildingMakeStateData;
    queue.ProductSpace = 5;
    queue.BuildingProductProgress = {TenMinuteRecipe, Now(), Now().AddMinutes(10)};
    queue.WaitProductList = {ThirtyMinutes, TwentyMinutes, TenMinuteRecipe};
    // Handled at 10:05: 9:10-9:40 and 9:40-10:00 are over; the last runs 10:00-10:10.
    Advance(65 * 60);
    popup->MathFakeFinish();
    EXPECT_EQ(queue.FinishProductList, (std::vector<int>{TenMinuteRecipe, ThirtyMinutes, TwentyMinutes}));
    EXPECT_EQ(queue.BuildingProductProgress.ProductID, TenMinuteRecipe);
    EXPECT_EQ(queue.BuildingProductProgress.StartTime, Now().AddMinutes(-5));
    EXPECT_EQ(queue.BuildingProductProgress.EndTime, Now().AddMinutes(5));
    EXPECT_TRUE(queue.WaitProductList.empty());
    EXPECT_EQ(popup->TempBuildingValueStateData.SubState, eBuilding_SubState::Making);
    // An end exactly now counts as finished.
    Advance(5 * 60);
    popup->MathFakeFinish();
    EXPECT_EQ(queue.FinishProductList.size(), 4u);
    EXPECT_EQ(queue.BuildingProductProgress.ProductID, 0);
    EXPECT_EQ(popup->TempBuildingValueStateData.SubState, eBuilding_SubState::None);
    // The finished slots come first; a tap on one collects every finished product into the preview.
    EXPECT_EQ(popup->ElementBuildingMakePrpgresses[0]->State, eBuildingMakeProgressState::Finish);
    popup->ElementBuildingMakePrpgresses[0]->ClickThis();
    EXPECT_TRUE(queue.FinishProductList.empty());
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(200004), 4);
    EXPECT_EQ(Queued(eBuildingMakeEventName::GetReward), 1);
}

TEST_F(ProductionPopupTest, TheMakeButtonChecksLevelStorageQueueAndMaterials) {
    PopupUI_BuildingMake* popup = OpenFarm();
    // Each level's row lists the product it adds: every product once, in the order of the levels.
    ASSERT_EQ(popup->ProductIDList, (std::vector<int>{TwentyMinutes, ThirtyMinutes}));
    ElementBuildingMake* twenty = popup->ElementBuildingMakes[0].Get();
    ElementBuildingMake* thirty = popup->ElementBuildingMakes[1].Get();
    // Above the farm's level: locked, nothing queued.
    EXPECT_TRUE(thirty->ObjectBlock->ActiveSelf());
    EXPECT_FALSE(thirty->ButtonMake->IsInteractable());
    EXPECT_EQ(thirty->TextCondition->GetText(), "Needs Farmland Lv.2");
    thirty->ClickDoMaking();
    // Materials short: the purchase popup over the preview, nothing started.
    twenty->ClickDoMaking();
    Settle();
    EXPECT_TRUE(Station().IsPopupShow<PopupUI_ItemNotEnough_Fake>());
    EXPECT_EQ(Queued(eBuildingMakeEventName::MakeProduct), 0);
    Station().FindPopup<PopupUI_ItemNotEnough_Fake>()->ClickX();
    Settle();
    // With the materials in the preview it starts; a full queue refuses.
    ItemManager_Fake::AddItem(ItemValueStateData(200004, 5));
    for (int i = 0; i < 4; ++i)
        twenty->ClickDoMaking();
    EXPECT_EQ(Queued(eBuildingMakeEventName::MakeProduct), 3);
    EXPECT_TRUE(popup->IsQueueFull());
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(200004), 2);
    Settle();
}

TEST_F(ProductionPopupTest, TheHouseMakesItsProductsOfEveryLevel) {
    PopupUI_BuildingMake* popup = Open<PopupUI_BuildingMake>(House);
    EXPECT_EQ(popup->ProductIDList, (std::vector<int>{30001, 30002, 30003}));
    EXPECT_EQ(popup->ElementBuildingMakeDetail->ProductID, 30001) << "the first is picked";
    EXPECT_EQ(popup->ElementBuildingMakeDetail->TextName->GetText(), "Fresh water");
}

TEST_F(ProductionPopupTest, TheTutorialButtonShowsOnlyForAKindWithATutorial) {
    struct Case {
        int building;
        bool shown;
    };
    for (const Case c : {Case{House, true}, Case{Farm, true}, Case{Barn, false}, Case{House, true}}) {
        PopupUI_BuildingMake* popup = Open<PopupUI_BuildingMake>(c.building);
        EXPECT_EQ(popup->ButtonInfo->GetGameObject().ActiveSelf(), c.shown) << c.building;
        EXPECT_EQ(BuildingPopupBase::HasTutorial(Building(c.building).BuildingType), c.shown) << c.building;
        Close(popup);
    }
}

TEST_F(ProductionPopupTest, AnEmptyProductListSelectsNothing) {
    // A house whose rows list no products.
    for (int id : TableManager::BuildingTable.ListID()) {
        BuildingData row = *TableManager::BuildingTable.GetData(id);
        if (row.Typeid != 0)
            continue;
        row.Productionid1 = row.Productionid2 = row.Productionid3 = row.Productionid4 = row.Productionid5 =
            -1;
        player_test::PutRow(TableManager::BuildingTable, id, row);
    }
    PopupUI_BuildingMake* popup = Open<PopupUI_BuildingMake>(House);
    EXPECT_TRUE(popup->ProductIDList.empty());
    EXPECT_EQ(popup->ElementBuildingMakeDetail->ProductID, -1);
    EXPECT_EQ(popup->ElementBuildingMakeDetail->TextName->GetText(), "");
}

TEST_F(ProductionPopupTest, SkipsMoveTheRunningEndAndTheAdvertIsCountedOnceAcrossTheBatch) {
    ItemManager::AddItem(Map, 200004, 1);
    PopupUI_BuildingMake* popup = OpenFarm();
    popup->MakeProduct(TwentyMinutes);
    BuildingProductProgress& running =
        popup->TempBuildingValueStateData.BuildingMakeStateData.BuildingProductProgress;
    // A ticket or advert with 20 minutes left ends it now.
    popup->SkipProgress_Ads();
    EXPECT_EQ(running.EndTime, Now());
    EXPECT_EQ(AdsSkipCount::MakeProduct(), 1);
    EXPECT_EQ(PlayerInfoManager::Ads_MakeProductSkipTimes(), 0) << "the save's count waits for the replay";
    Close(popup);
    EXPECT_EQ(PlayerInfoManager::Ads_MakeProductSkipTimes(), 1);
    EXPECT_EQ(AdsSkipCount::MakeProduct(), 1);
}

TEST_F(ProductionPopupTest, TheSkipDialogSpendsThePreviewAndEndsTheProduct) {
    PopupUI_BuildingMake* popup = nullptr;
    auto* skip = SkipOfQueuedProduct(popup, 5);
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->IsShow());
    // 19 whole minutes left: 3 gems.
    EXPECT_EQ(skip->SkipCostGem, 3);
    skip->ClickGemSkip();
    StepFrames(3);
    EXPECT_EQ(ItemManager_Fake::TotalGemCount(), 2);
    EXPECT_EQ(Queued(eBuildingMakeEventName::SkipGem), 1);
    Settle();
    // The next frame's finish rule has finished it.
    EXPECT_EQ(popup->TempBuildingValueStateData.BuildingMakeStateData.FinishProductList,
              std::vector<int>{TwentyMinutes});
}

// The ticket choice: refused without a ticket; with one it spends the preview's ticket and queues the
// skip once.
TEST_F(ProductionPopupTest, TheTicketChoiceSpendsOnePreviewTicket) {
    PopupUI_BuildingMake* popup = nullptr;
    auto* skip = SkipOfQueuedProduct(popup, 0);
    ASSERT_NE(skip, nullptr);
    skip->ClickTicketSkip();
    StepFrames(3);
    EXPECT_TRUE(skip->IsShow());
    EXPECT_EQ(Queued(eBuildingMakeEventName::SkipTicket), 0);
    Settle();
    ItemManager_Fake::AddItem(ItemValueStateData(ItemManager::SkipTicket, 2));
    skip->ClickTicketSkip();
    StepFrames(3);
    EXPECT_EQ(ItemManager_Fake::GetFakeItemCount(ItemManager::SkipTicket), 1);
    EXPECT_EQ(Queued(eBuildingMakeEventName::SkipTicket), 1);
    EXPECT_FALSE(skip->IsShow());
}

}  // namespace
}  // namespace building_test
