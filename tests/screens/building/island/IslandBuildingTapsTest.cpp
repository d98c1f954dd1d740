// The building popups behind the island's buildings: a production building tapped with a full storage
// tells the player and then opens its sheet (or collects its waiting upgrade) with nothing lost, and a
// festival prepared at the meeting place opens the character's progress on its challenge.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/map/MainGameSystem.h"
#include "island/map/MapObjectTemplates.h"
#include "island/map/buildings/MapObject_Building_Make.h"
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"
#include "island/map/ports/IIslandWorkScreens.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/BuildingReward.h"
#include "missions/MissionsSetup.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingMeetingPlace.h"
#include "screens/building/island/IslandBuildingScreens.h"
#include "screens/building/island/IslandBuildingSetup.h"
#include "tests/island/map/MapBuildingOnIsland.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"

namespace building_test {
namespace {

// The farm's product that gives an island material.
constexpr int FarmProduct = 30400;

// The character screens the island opens, recorded.
class RecordingWorkScreens final : public IIslandWorkScreens {
public:
    // One request to show a character's progress. The entry is a label given by this recorder and
    // differs from the method's name: ShowMissionProgress is kept as ShowMainMapMode. The first
    // action of each request is not kept; the other three are, so a test can check that they were
    // supplied.
    struct Opened {
        std::string entry;
        int charID = 0;
        Action song;
        Action challenge;
        Action fastPass;
    };
    std::vector<Opened> opened;
    // The screens no test here looks at finish at once and record nothing, so a caller that awaits
    // them carries on.
    engine::Task<void> ShowAreaExploreInfo(MapObject_Area&, Action) override { co_return; }
    engine::Task<void> ShowMissionProgress(int charID, Action, Action song, Action challenge,
                                           Action fastPass) override {
        opened.push_back({"ShowMainMapMode", charID, song, challenge, fastPass});
        co_return;
    }
    engine::Task<void> ShowMissionProgress_GameTasksIn(int charID, Action, Action song, Action challenge,
                                                       Action fastPassClear) override {
        // Both progress methods fill the same list, so its size counts the requests of either kind
        // and the label tells them apart.
        opened.push_back({"ShowMainMapMode_GameTasksIn", charID, song, challenge, fastPassClear});
        co_return;
    }
    engine::Task<void> ShowHuntingArea(MapObject_HuntArea&, Action) override { co_return; }
    engine::Task<void> ShowMissionPointChallenge(MapObject_MissionPoint&, Action) override { co_return; }
    engine::Task<void> ShowGameTaskChallenge(MapObject_GameTask&, Action) override { co_return; }
    engine::Task<void> ShowActivityTaskChallenge(MapObject_ActivityTask&, Action) override { co_return; }
};

class IslandBuildingTapsTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the registrations and the scene build on what it
        // prepares. The map object templates must be registered before any test makes a building.
        BuildingScreensFixture::SetUp();
        IslandBuildingSetup::Register();
        MapObjectTemplates::Register();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        APIManager::ChooseAPI(false);
        // The scene controller without its start-up (not under test): the map takes taps.
        system_ = &island_test::TappableIslandScene(false);
    }
    // The map's slots and the current scene are static and would outlive the test, so they are
    // emptied before the base fixture takes down the rest. After this, system_ must not be used.
    void TearDown() override {
        IslandMapPorts::EmptySlots();
        MainGameSystem::SetInstance(nullptr);
        BuildingScreensFixture::TearDown();
    }

    // The building's map object on the island shown, as the scene lists it.
    template <typename Kind>
    Kind& MakeBuilding(int buildingID) {
        // The type has to fit the building id, as nothing here checks it: the farm goes with
        // MapObject_Building_Make and the meeting place with MapObject_Building_MeetingPlace.
        Kind& building = island_test::MakeMapBuilding<Kind>(Map, buildingID);
        system_->MapObject_Buildings.emplace_back(&building);
        return building;
    }
    // The storage's size is not assumed: batches of 50 go in until it reports itself full. The
    // loop ends only because item 200001 counts towards that limit, so an item that does not would
    // keep it running.
    static void FillStorage() {
        while (!ItemManager::IsItemFull(Map))
            ItemManager::AddItem(Map, 200001, 50);
    }
    // A popup that has been closed can still be found at the station, so being found is not
    // enough. Null stands for both cases, no message made and none showing, and callers ask again
    // after each step.
    PopupUI_Message* ShownMessage() {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message : nullptr;
    }

    // The farm with one finished product and a full storage, shown on the island and tapped: the
    // message is up and nothing has been collected.
    MapObject_Building_Make& FullFarmTapped() {
        // The product ended while the player was away: the map object finds it finished.
        BuildingMakeManagerBase::MakeProduct(
            BuildingMakeEvent{eBuildingMakeEventName::MakeProduct, Map, Farm, FarmProduct, Now(), {}});
        // An hour is well past the ten minutes this product takes. The clock moves before the map
        // object is made, so the object never sees the product being made.
        Advance(3600);
        FillStorage();
        // Read after the storage has been filled, so that the comparison further down measures the
        // tap alone. Item 200004 is what the farm product gives.
        const int held = ItemManager::HeldCount(Map, 200004);
        auto& farm = MakeBuilding<MapObject_Building_Make>(Farm);
        // The icon is made while the scene runs, not when the object is created, so some time has
        // to pass before it can be counted.
        StepSeconds(0.3);
        EXPECT_EQ(farm.BuildingRewards.size(), 1u);
        engine::ui::PointerEventData tap;
        farm.OnPointerClick(tap);
        EXPECT_TRUE(StepUntil([this] { return ShownMessage() != nullptr; }, 120));
        // The extra half second gives a wrongly continued tap time to collect the product or open
        // the sheet before the checks look.
        StepSeconds(0.5);
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // reference. The failure is therefore added by hand, and the early return keeps the lines
        // below from reading a message that is not there.
        if (ShownMessage() == nullptr) {
            ADD_FAILURE() << "no message";
            return farm;
        }
        EXPECT_EQ(ShownMessage()->TextContent->GetText(),
                  LocalizationManager::GetTranslation(LocalizationTable::UI, "Error_StorageFull"));
        // A finished product leaves this list when it is collected, so finding it here shows that
        // the full storage stopped the collection before the record was touched.
        EXPECT_EQ(Record(Farm).BuildingMakeStateData.FinishProductList, std::vector<int>{FarmProduct});
        EXPECT_EQ(ItemManager::HeldCount(Map, 200004), held);
        EXPECT_EQ(farm.BuildingRewards.size(), 1u) << "the product's icon stays";
        // A second tap while the message shows changes nothing.
        farm.OnPointerClick(tap);
        StepSeconds(0.3);
        return farm;
    }

    // Set by SetUp and not owned here. MakeBuilding writes to its list of buildings, so it works
    // only between SetUp and TearDown.
    MainGameSystem* system_ = nullptr;
};

// Two products queued at the farm and the clock moved past the first one's end only: the map object
// floats the finished product's icon and counts down to the queued one's end; past that end too,
// both icons float and nothing counts down any more.
TEST_F(IslandBuildingTapsTest, PastOneProductsEndTheQueuedNextCountsDownAndTheFinishedOneFloatsItsIcon) {
    // 20 minutes for 1 of the farm's first product, giving item 200007; the farm product takes 10.
    constexpr int FirstProduct = 30401;
    // Pays for the first product, which uses up one of these. The farm product that follows gives
    // the same item.
    ItemManager::AddItem(Map, 200004, 1);
    ASSERT_TRUE(BuildingMakeManagerBase::MakeProduct(
        BuildingMakeEvent{eBuildingMakeEventName::MakeProduct, Map, Farm, FirstProduct, Now(), {}}));
    ASSERT_TRUE(BuildingMakeManagerBase::MakeProduct(
        BuildingMakeEvent{eBuildingMakeEventName::MakeProduct, Map, Farm, FarmProduct, Now(), {}}));
    // The second product starts when the first ends, so the times add up: with the start at T, the
    // first ends at T + 1200 seconds and the second at T + 1800.
    const engine::DateTime firstEnd = Now().AddSeconds(20 * 60);
    const engine::DateTime secondEnd = firstEnd.AddSeconds(10 * 60);
    auto& farm = MakeBuilding<MapObject_Building_Make>(Farm);
    CDSystem& countdown = farm.CDSystem_BuildingMake();
    ASSERT_TRUE(StepUntil([&] { return countdown.State() == eCDState::CoolDown; }));
    EXPECT_EQ(countdown.CDEndTime.ToIsoString(), firstEnd.ToIsoString());
    EXPECT_TRUE(farm.BuildingRewards.empty());

    // One second past the first end, at T + 1201, which leaves the second product running.
    Advance(20 * 60 + 1);
    // The icon and the new countdown need not arrive in the same step, so the wait asks for all of
    // it together. The texts after it tell which part was missing.
    EXPECT_TRUE(StepUntil([&] {
        return farm.BuildingRewards.size() == 1 && countdown.State() == eCDState::CoolDown &&
               countdown.CDEndTime == secondEnd;
    })) << "icons "
        << farm.BuildingRewards.size() << ", countdown to " << countdown.CDEndTime.ToIsoString();
    ASSERT_EQ(farm.BuildingRewards.size(), 1u);
    ASSERT_TRUE(farm.BuildingRewards[0]);
    EXPECT_EQ(farm.BuildingRewards[0]->ItemID(), 200007) << "the icon of the product that ended";
    EXPECT_EQ(countdown.CDEndTime.ToIsoString(), secondEnd.ToIsoString());
    // From T + 1201 to T + 1800 is 599 seconds. The exact figure holds because the steps taken
    // while waiting do not move this clock; only Advance does.
    EXPECT_EQ(countdown.RemainSecond(), 10 * 60 - 1);
    EXPECT_EQ(farm.SubState(), eBuilding_SubState::Making);
    const BuildingMakeValueValueStateData& queue = Record(Farm).BuildingMakeStateData;
    EXPECT_EQ(queue.FinishProductList, std::vector<int>{FirstProduct});
    // The queued product has moved from the waiting list into progress, which is why that list is
    // expected to be empty.
    EXPECT_EQ(queue.BuildingProductProgress.ProductID, FarmProduct);
    EXPECT_TRUE(queue.WaitProductList.empty());

    // Reaches T + 1801, again one second past an end, this time that of the last product.
    Advance(10 * 60);
    EXPECT_TRUE(StepUntil([&] {
        return farm.BuildingRewards.size() == 2 && countdown.State() != eCDState::CoolDown &&
               farm.SubState() == eBuilding_SubState::None;
    })) << "icons "
        << farm.BuildingRewards.size();
    // A multiset ignores the order of the icons but still counts duplicates, so two icons of the
    // same item would not pass. The record's own list is compared in order of finishing.
    std::multiset<int> items;
    for (const auto& reward : farm.BuildingRewards)
        if (reward)
            items.insert(reward->ItemID());
    EXPECT_EQ(items, (std::multiset<int>{200007, 200004}));
    EXPECT_EQ(Record(Farm).BuildingMakeStateData.FinishProductList,
              (std::vector<int>{FirstProduct, FarmProduct}));
}

TEST_F(IslandBuildingTapsTest, AFullStorageIsToldAndTheTapThenOpensTheProductionSheetWithNothingLost) {
    MapObject_Building_Make& farm = FullFarmTapped();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PopupOpen<PopupUI_BuildingMake>()) << "the sheet waits for the message";
    // Closing the message lets the tap go on; no second tap is needed to open the sheet.
    ShownMessage()->ClickX();
    ASSERT_TRUE(StepUntil([this] { return PopupOpen<PopupUI_BuildingMake>(); }, 120));
    StepSeconds(0.5);
    // The text after the check is evaluated only when the check fails, so the message is not read
    // through a null pointer when none is showing.
    EXPECT_EQ(ShownMessage(), nullptr) << ShownMessage()->TextContent->GetText();
    EXPECT_EQ(Record(Farm).BuildingMakeStateData.FinishProductList, std::vector<int>{FarmProduct})
        << "nothing finished is lost";
    EXPECT_EQ(farm.BuildingRewards.size(), 1u);
}

TEST_F(IslandBuildingTapsTest, AFullStorageIsToldAndAWaitingUpgradeIsStillCollected) {
    const BuildingUpgradeRules::UpgradeRows rows =
        *BuildingUpgradeRules::RowsOf(Map, Farm, Record(Farm).Level);
    // The upgrade's price is handed to the player first, from the rows for the farm's present
    // level, so the request below is not refused for lack of items.
    for (const ItemValueStateData& need : rows.NeedItems)
        ItemManager::AddItem(Map, need.ID, need.Cnt);
    auto started = IslandGameAPI::BuildingManager()->DoBuildingUpgrade(Map, Farm, 0, -1, false);
    // The request is a task that needs the scene's steps to finish, so its result is read only
    // once it reports completion.
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
    ASSERT_TRUE(started.Result().IsSuccess) << started.Result().FailMessage;
    // The length is read from the record after the upgrade has started, and five seconds are added
    // to be past its end.
    Advance(Record(Farm).TotalSec + 5.0);
    // Read after the time has run out but before anything is collected: the passing of time alone
    // does not raise the level, the collection does.
    const int level = Record(Farm).Level;
    MapObject_Building_Make& farm = FullFarmTapped();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(farm.State(), eBuildingState::FinishUpgrade);
    ShownMessage()->ClickX();
    // The farm now holds both a finished product and a finished upgrade. With the storage full,
    // closing the message has to lead on to the upgrade, for instance from level 1 to 2, while the
    // product stays in its list.
    EXPECT_TRUE(StepUntil([&] { return Record(Farm).Level == level + 1; }, 300))
        << "the waiting upgrade is collected";
    EXPECT_EQ(Record(Farm).BuildingMakeStateData.FinishProductList, std::vector<int>{FarmProduct});
}

TEST_F(IslandBuildingTapsTest, AFestivalPreparedAtTheMeetingPlaceOpensTheProgressOnItsChallenge) {
    auto screens = std::make_shared<RecordingWorkScreens>();
    IslandMapPorts::SetWorkScreens(screens);
    AssignCharacterScreens::Set(std::make_shared<FirstCharacterAssigned>());
    auto& place = MakeBuilding<MapObject_Building_MeetingPlace>(MeetingPlace);
    auto* popup = Popup<PopupUI_BuildingMeetingPlace>();
    // The popup is given the map object itself, wrapped, and not just the building's id. This ties
    // the festival to the object whose state is checked at the end.
    popup->Show(IslandBuildingScreens::RefOf(place), [] {});
    Settle();
    StartTheShellFestival(*popup);

    ASSERT_EQ(screens->opened.size(), 1u);
    EXPECT_EQ(screens->opened[0].entry, "ShowMainMapMode_GameTasksIn");
    EXPECT_EQ(screens->opened[0].charID, 0);
    // The three actions are only checked for being there and are not run, so what they do is
    // outside this test.
    EXPECT_TRUE(screens->opened[0].song && screens->opened[0].challenge && screens->opened[0].fastPass);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(place.SubState(), eBuilding_SubState::WaitChallenge) << "the map object follows the record";
    // Only this test in the class sets an assigner, so it also takes it out again; otherwise the
    // static slot would carry it into the next test.
    AssignCharacterScreens::Set(nullptr);
}

}  // namespace
}  // namespace building_test
