// The upgrade and repair sheet: its levels, the checks in their order, the hand-over to the character
// assignment and the start that closes every building popup.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingLookout.h"
#include "screens/building/PopupUI_BuildingUpgrade.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"

namespace building_test {
namespace {

// Confirms the first character at once, or records the offer only.
class PickingAssignment final : public IAssignCharacterScreens {
public:
    // When false, the offer is recorded and no character is assigned, so the work does not start
    // from here.
    bool confirm = true;
    std::vector<WorkOffer> offers;
    // The assign action runs before this call returns, so no test has to step through a character
    // screen. The last action is left unnamed and is not called.
    void Show_BuildingUpgrade(WorkOffer offer, AssignAction assign, Action) override {
        offers.push_back(offer);
        if (confirm)
            assign(0, -1, false);
    }
    // Records into the same list as the upgrade, so an empty list means that neither kind of
    // assignment was asked for.
    void Show_Festival(WorkOffer offer, int, AssignAction assign, Action) override {
        offers.push_back(offer);
        if (confirm)
            assign(0, -1, false);
    }
};

class UpgradePopupTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        // A new object for each test starts with no offers. It is registered after the base's
        // SetUp, so nothing done there can replace it, and the fixture keeps its own pointer to
        // read the offers.
        assignment = std::make_shared<PickingAssignment>();
        AssignCharacterScreens::Set(assignment);
    }
    PopupUI_BuildingUpgrade* Sheet(int building) {
        auto* sheet = Popup<PopupUI_BuildingUpgrade>();
        sheet->Show(Building(building), nullptr);
        Settle();
        return sheet;
    }
    // Call it after the sheet is shown, since the amounts come from that sheet's own list. They
    // are added on top of what the island already holds.
    void HoldNeeds(const PopupUI_BuildingUpgrade& sheet) {
        for (const ItemValueStateData& need : sheet.NeedItems)
            ItemManager::AddItem(Map, need.ID, need.Cnt);
    }
    std::shared_ptr<PickingAssignment> assignment;
};

TEST_F(UpgradePopupTest, TheSheetNamesTheLevelsOrTheRuins) {
    Record(Lookout).Level = 0;
    PopupUI_BuildingUpgrade* sheet = Sheet(Lookout);
    EXPECT_EQ(sheet->TextLevelOld->GetText(), "Ruins");
    EXPECT_EQ(sheet->TextSubTitle->GetText(), "Repair");
    EXPECT_EQ(sheet->TextLevelNew->GetText(), "Lv.1");
    sheet->ClickX();
    Settle();
    // Changed while the sheet is closed; the next Show has to read the level anew and switch from
    // repair to upgrade.
    Record(Lookout).Level = 2;
    sheet = Sheet(Lookout);
    EXPECT_EQ(sheet->TextLevelOld->GetText(), "Lv.2");
    EXPECT_EQ(sheet->TextSubTitle->GetText(), "Upgrade");
    EXPECT_EQ(sheet->TextLevelNew->GetText(), "Lv.3");
}

TEST_F(UpgradePopupTest, BusyBuildingsNoFreeCharacterAndMissingMaterialsAreRefused) {
    // Materials missing: the shortage popup.
    PopupUI_BuildingUpgrade* sheet = Sheet(Lookout);
    sheet->ClickUpgrade();
    Settle();
    EXPECT_TRUE(Station().IsPopupShow<PopupUI_ItemNotEnough>());
    EXPECT_TRUE(assignment->offers.empty());
    Station().HideAllPopup_NoCallBack();
    Settle();
    // Every character at work: refused before the materials are looked at.
    SaveDataSystem& save = SaveDataSystem::Instance();
    for (int id : save.GetIDList_CharacterValueStateData())
        save.Get_WorkValueStateData(id).WorkType = eWorkType::AreaExplore;
    sheet = Sheet(Lookout);
    // With the materials held, a shortage cannot be what stops the upgrade.
    HoldNeeds(*sheet);
    sheet->ClickUpgrade();
    Settle();
    EXPECT_FALSE(Station().IsPopupShow<PopupUI_ItemNotEnough>());
    EXPECT_TRUE(assignment->offers.empty());
    // The characters are freed again, so that in the next part only the running product can cause
    // the refusal.
    for (int id : save.GetIDList_CharacterValueStateData())
        save.Get_WorkValueStateData(id).WorkType = eWorkType::None;
    Station().HideAllPopup_NoCallBack();
    Settle();
    // A farm producing, and a kitchen cooking, are busy.
    for (int busy : {Farm, 10}) {
        BuildingValueStateData& record = Record(busy);
        // Only the product is set and the state stays Idle, so being busy has to be read from the
        // product's progress.
        record.BuildingMakeStateData.BuildingProductProgress = {30400, Now(), Now().AddMinutes(10)};
        sheet = Sheet(busy);
        HoldNeeds(*sheet);
        sheet->ClickUpgrade();
        Settle();
        EXPECT_TRUE(assignment->offers.empty()) << busy;
        EXPECT_EQ(Record(busy).State, eBuildingState::Idle) << busy;
        Station().HideAllPopup_NoCallBack();
        Settle();
    }
    // Once the product is done the farm can be upgraded.
    Advance(10 * 60);
    // The clock now stands exactly at the product's end, which already counts as done. HoldNeeds
    // is not called again: the materials given to the farm in the loop are still there, because a
    // refusal spends nothing.
    sheet = Sheet(Farm);
    sheet->ClickUpgrade();
    Settle();
    // One offer in the whole test, so none of the refused attempts reached the assignment.
    EXPECT_EQ(assignment->offers.size(), 1u);
    EXPECT_EQ(Record(Farm).State, eBuildingState::Upgrading);
}

TEST_F(UpgradePopupTest, AConfirmedCharacterStartsTheUpgradeAndEveryBuildingPopupCloses) {
    auto* lookout = Open<PopupUI_BuildingLookout>(Lookout);
    lookout->ClickUpgrade();
    Settle();
    auto* sheet = Station().FindPopup<PopupUI_BuildingUpgrade>();
    ASSERT_NE(sheet, nullptr);
    // The lookout is only set aside while the sheet is open; the start at the end must hide it for
    // good, together with the sheet.
    EXPECT_TRUE(lookout->IsTempHide());
    HoldNeeds(*sheet);
    sheet->ClickUpgrade();
    Settle();
    // Stops the test here if there is no offer, since the next lines read the first one.
    ASSERT_EQ(assignment->offers.size(), 1u);
    EXPECT_EQ(assignment->offers[0].PlaceID, Lookout);
    EXPECT_EQ(assignment->offers[0].WorkDialogueType, 7);
    EXPECT_EQ(Record(Lookout).State, eBuildingState::Upgrading);
    EXPECT_TRUE(sheet->IsHide());
    EXPECT_TRUE(lookout->IsHide());
}

}  // namespace
}  // namespace building_test
