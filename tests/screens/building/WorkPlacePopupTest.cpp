// The crafting workplaces: the make buttons follow the one job, a job is made, finished, collected
// and announced (a timed-out collection repeated with its first token), and the reinforcement page
// raises a piece up to level 10.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "engine/base/Platform.h"
#include "engine/ui/Graphic.h"
#include "island/base/api/IslandGameAPI.h"
#include "net/api/APIManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_BuildingWorkPlaceFinish.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace building_test {
namespace {

// The make job is known by this product id, while the piece it yields carries item id 400001, so
// the tests compare the slot with one number and the announcement with the other.
constexpr int Knife = 30701;  // level 1: three 200001, 30 minutes

// The device's rules, except that the first hand-over of a finished piece times out.
class TimingOutCollection final : public IBuildingWorkPlaceManager {
public:
    // Jobs, slots and rewards live in this wrapped manager. Each override passes its arguments on
    // unchanged, so apart from the one failed collection the popup meets the ordinary local rules.
    std::shared_ptr<IBuildingWorkPlaceManager> rules = IslandGameAPI::MakeLocalBuildingWorkPlaceManager();
    std::vector<bool> collections;  // the repeat flag of each hand-over asked for

    IBuildingWorkPlaceManager_Getter& BuildingWorkPlaceManager_Getter() override {
        return rules->BuildingWorkPlaceManager_Getter();
    }
    engine::Task<ServerAPIResult> MakeItem(int m, int b, int p, bool r) override {
        return rules->MakeItem(m, b, p, r);
    }
    engine::Task<ServerAPIResult> RewardMakeItem(int m, int b, bool r) override {
        return rules->RewardMakeItem(m, b, r);
    }
    engine::Task<ServerAPIResult> MakeEquipage(int m, int b, int p, bool r) override {
        return rules->MakeEquipage(m, b, p, r);
    }
    engine::Task<ServerAPIResult> RewardMakeEquipage(int m, int b, bool r) override {
        // The flag is recorded before the answer is chosen, so a size of 1 means this is the first
        // request. That request fails without reaching the rules, which leaves the finished knife
        // in its slot for the repeat: the first call records false and fails, the second records
        // true and collects.
        collections.push_back(r);
        if (collections.size() == 1)
            return Fail408();
        return rules->RewardMakeEquipage(m, b, r);
    }
    engine::Task<ServerAPIResult> FinishMake(int m, int b, bool r) override {
        return rules->FinishMake(m, b, r);
    }
    engine::Task<ServerAPIResult> GemSkipMake(int m, int b, bool r) override {
        return rules->GemSkipMake(m, b, r);
    }
    engine::Task<ServerAPIResult> TicketSkipMake(int m, int b, bool r) override {
        return rules->TicketSkipMake(m, b, r);
    }
    engine::Task<ServerAPIResult> AdsSkipMake(int m, int b, bool r) override {
        return rules->AdsSkipMake(m, b, r);
    }
    engine::Task<ServerAPIResult> ReinforceEquipage(int m, std::string e, bool r) override {
        return rules->ReinforceEquipage(m, std::move(e), r);
    }

private:
    // The failure has a coroutine of its own because a function that uses co_return cannot also
    // return a ready task. RewardMakeEquipage can therefore stay a plain function that hands on
    // the task of the wrapped rules.
    static engine::Task<ServerAPIResult> Fail408() { co_return ServerAPIResult::Fail(408, "Server Timeout"); }
};

// Keeps the time-out's choices until the test answers for the player.
class HeldFailures final : public IApiFailures {
public:
    // Failures add up here in order of arrival, so a list that still holds one entry after the
    // repeat shows that the second request did not fail.
    std::vector<int> codes;
    Action repeat;
    Action giveUp;
    // Neither action is run here, so the popup's collection stays undecided until the test calls
    // one of them. A further failure would replace both stored actions, while its code would be
    // added to the list.
    void DoError(int code, const std::string&, Action again, Action out) override {
        codes.push_back(code);
        repeat = std::move(again);
        giveUp = std::move(out);
    }
    // These failures are dropped without a trace, so a test cannot see them in codes.
    void DoError_IAP(int, const std::string&, Action, Action) override {}
};

class WorkPlacePopupTest : public BuildingScreensFixture {
protected:
    // A snapshot of one product row. StateOf fills it by position and all four fields are bool, so
    // a change of order here has to be made there too; the compiler would accept a mix-up.
    struct Row {
        bool shown;
        bool pressable;
        bool covered;
        bool tip;
    };
    // The workplace's popup after a knife was made and its half hour passed; `pieces`: the island's
    // pieces before the collection.
    PopupUI_BuildingWorkPlace* MakeAKnifeAndLetItFinish(size_t& pieces) {
        // Exactly the price of one knife, so the stock is back at 0 once the job has started.
        ItemManager::AddItem(Map, 200001, 3);
        auto* popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
        popup->MakeProduct(Knife);
        Settle();
        // Counted after the job has started but before the clock moves, so that a later difference
        // comes from the collection alone.
        pieces = SaveDataSystem::Instance().GetIDList_EquipageValueStateData(Map).size();
        Advance(30 * 60);
        // No button is pressed after the clock has moved: the popup notices the finished job and
        // asks for the collection itself during this longer wait. With the time-out in place, the
        // failure also arrives here.
        Settle(1.0);
        return popup;
    }
    // The workplace's reinforcement page over piece "400001_test" at that level.
    PopupUI_BuildingWorkPlace* OpenReinforcementWith(int level) {
        EquipageValueStateData piece;
        piece.ID = "400001_test";
        piece.ItemID = 400001;
        piece.Level = level;
        EquipageManager::AddEquipage(Map, piece);
        auto* popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
        // The handlers are called directly instead of pressing the toggles, so both halves of the
        // page change are delivered by hand: the make page is told it is off, then the
        // reinforcement page that it is on.
        popup->OnTogglePageMakeValueChange(false);
        popup->OnTogglePageReinforceValueChange(true);
        Settle();
        return popup;
    }
    // The values are copied when this is called and do not follow the row afterwards, so a test
    // has to call it again after each action.
    static Row StateOf(const ElementWorkPlaceMake& row) {
        return {row.ButtonMake->GetGameObject().ActiveSelf(), row.ButtonMake->IsInteractable(),
                row.ObjectBlockMake->ActiveSelf(), row.TipMaking->ActiveSelf()};
    }
};

// The open page's button stands out from the other's, and the look moves with the page: the two
// buttons' colours are far apart and trade places when the other page opens.
TEST_F(WorkPlacePopupTest, ThePageButtonOfTheOpenPageIsLit) {
    using Looks = std::pair<engine::Color, engine::Color>;
    // The make button always comes first and the reinforcement button second, whichever page is
    // open. That fixed order is what lets a page change show up as a swapped pair.
    const auto looks = [](const PopupUI_BuildingWorkPlaceBase& popup) {
        return Looks{popup.TogglePageMake->TargetGraphic()->GetColor(),
                     popup.TogglePageReinforce->TargetGraphic()->GetColor()};
    };
    // The straight-line distance between the two colours in red, green and blue, with alpha left
    // out. White against a grey of 0.8 in each channel gives the square root of 3 * 0.04, about
    // 0.35, which would just pass the 0.3 asked for below.
    const auto apart = [](const Looks& pair) {
        const engine::Color& a = pair.first;
        const engine::Color& b = pair.second;
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    };
    const auto swapped = [](const Looks& pair) { return Looks{pair.second, pair.first}; };
    auto* popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
    const Looks makeOpen = looks(*popup);
    EXPECT_GT(apart(makeOpen), 0.3f) << "the open page's button stands out";
    popup->TogglePageReinforce->Press();
    Settle();
    EXPECT_TRUE(popup->PageReinforce->GetGameObject().ActiveSelf());
    // The colours are compared exactly, not by distance, so they must have reached their final
    // values; this is why each press is followed by Settle.
    EXPECT_EQ(looks(*popup), swapped(makeOpen));
    popup->TogglePageMake->Press();
    Settle();
    EXPECT_EQ(looks(*popup), makeOpen);
    // Closed on the reinforcement page, the workplace opens again on its make page.
    popup->TogglePageReinforce->Press();
    popup->ClickX();
    Settle();
    auto* machine = Open<PopupUI_BuildingMachineWorkPlace>(MachineWorkPlace);
    // The machine workplace is held to the colours read from the ordinary one, so both popups have
    // to use the same pair.
    EXPECT_EQ(looks(*machine), makeOpen);
    machine->TogglePageReinforce->Press();
    Settle();
    EXPECT_EQ(looks(*machine), swapped(makeOpen));
    machine->ClickX();
    Settle();
    popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
    EXPECT_EQ(looks(*popup), makeOpen);
}

TEST_F(WorkPlacePopupTest, TheMakeButtonsFollowTheLevelAndTheRunningJob) {
    // Set before the popup opens, so that the knife of level 1 is within reach and the bow of
    // level 2 is not.
    Record(WorkPlace).Level = 1;
    ItemManager::AddItem(Map, 200001, 3);
    auto* popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
    // Each level's row lists the product it adds: the knife at level 1, the bow at level 2.
    ASSERT_EQ(popup->PageWorkPlaceMake->ElementWorkPlaceMakes.size(), 2u);
    // Each call copies the list. The references taken below lead to the row objects themselves and
    // not into the copy, so they hold for as long as the popup keeps those rows.
    const auto rows = [&] { return popup->PageWorkPlaceMake->ElementWorkPlaceMakes; };
    ElementWorkPlaceMake& knife = *rows()[0];
    ElementWorkPlaceMake& bow = *rows()[1];
    EXPECT_TRUE((StateOf(knife).shown && StateOf(knife).pressable && !StateOf(knife).covered)) << "no job";
    EXPECT_TRUE(StateOf(bow).shown);
    EXPECT_FALSE(StateOf(bow).pressable) << "above the level";
    // The level lock has its own cover, ObjectBlock, apart from the ObjectBlockMake that StateOf
    // reports as covered.
    EXPECT_TRUE(bow.ObjectBlock->ActiveSelf());
    knife.ClickMake();
    Settle();
    ASSERT_TRUE(popup->IsRunning());
    EXPECT_EQ(Record(WorkPlace).BuildingWorkPlaceStateDate.ProductID, Knife);
    // The materials are taken when the job starts, not when it is collected: 3 held less 3 spent
    // leaves 0.
    EXPECT_EQ(ItemManager::GetItemCount(Map, 200001), 0);
    const Row mine = StateOf(knife);
    // The row being made gives up its button for the tip, whereas the other row keeps its button
    // in view but not pressable.
    EXPECT_FALSE(mine.shown);
    EXPECT_TRUE(mine.tip);
    // Another product is covered while the knife is made.
    const Row other = StateOf(*rows()[1]);
    EXPECT_TRUE(other.shown);
    EXPECT_FALSE(other.pressable);
    EXPECT_FALSE(other.tip);
    EXPECT_TRUE(popup->ElementWorkPlaceMaking->ObjectCDGroup->ActiveSelf());
    // A second request while one is awaited is refused.
    popup->SetCalling(true);
    popup->MakeProduct(Knife);
    popup->SetCalling(false);
    EXPECT_EQ(Record(WorkPlace).BuildingWorkPlaceStateDate.ProductID, Knife);
}

TEST_F(WorkPlacePopupTest, AFinishedJobIsCollectedAndAnnounced) {
    size_t before = 0;
    auto* popup = MakeAKnifeAndLetItFinish(before);
    // The value -1 marks an empty slot, so the workplace can take another job.
    EXPECT_EQ(Record(WorkPlace).BuildingWorkPlaceStateDate.ProductID, -1);
    EXPECT_EQ(SaveDataSystem::Instance().GetIDList_EquipageValueStateData(Map).size(), before + 1);
    auto* finish = Station().FindPopup<PopupUI_BuildingWorkPlaceFinish>();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->IsShowOrWait());
    EXPECT_EQ(finish->ItemID, 400001);
    // The knife can be pressed again although its three 200001 are spent, so this state follows
    // the level and the running job, not the stock.
    EXPECT_TRUE(popup->PageWorkPlaceMake->ElementWorkPlaceMakes[0]->ButtonMake->IsInteractable());
}

TEST_F(WorkPlacePopupTest, TryAgainAfterATimedOutCollectionRepeatsItWithItsFirstTokenAndAnnouncesIt) {
    auto workplace = std::make_shared<TimingOutCollection>();
    // The factory is replaced before ChooseAPI and before the popup opens, so that the popup's
    // requests reach this object. The lambda shares ownership, and the test keeps its own pointer
    // to read the recorded flags later.
    APIManager::Factories().BuildingWorkPlaceManager.local = [workplace] { return workplace; };
    APIManager::ChooseAPI(false);
    auto failures = std::make_shared<HeldFailures>();
    ScreenWidgetServices::SetFailures(failures);
    size_t before = 0;
    auto* popup = MakeAKnifeAndLetItFinish(before);
    ASSERT_EQ(failures->codes, std::vector<int>{408});
    ASSERT_TRUE(failures->repeat) << "the time-out offers to try again";
    EXPECT_EQ(SaveDataSystem::Instance().GetIDList_EquipageValueStateData(Map).size(), before);
    EXPECT_EQ(Record(WorkPlace).BuildingWorkPlaceStateDate.ProductID, Knife) << "the piece waits in its slot";
    // This is the player's choice to try again. It goes through the action the popup handed over,
    // so the repeat flag comes from the popup's side and not from the test.
    failures->repeat();
    Settle();
    EXPECT_EQ(workplace->collections, (std::vector<bool>{false, true}));
    EXPECT_EQ(SaveDataSystem::Instance().GetIDList_EquipageValueStateData(Map).size(), before + 1);
    EXPECT_EQ(Record(WorkPlace).BuildingWorkPlaceStateDate.ProductID, -1);
    EXPECT_EQ(failures->codes.size(), 1u);
    auto* finish = Station().FindPopup<PopupUI_BuildingWorkPlaceFinish>();
    ASSERT_NE(finish, nullptr) << "the repeated collection is announced";
    EXPECT_TRUE(finish->IsShowOrWait());
    EXPECT_EQ(finish->ItemID, 400001);
    EXPECT_TRUE(popup->IsShowOrWait()) << "the visit goes on";
}

// The chosen piece's level shows on its entry, clear of the selection mark over the entry.
TEST_F(WorkPlacePopupTest, TheChosenPiecesLevelShowsOnItsEntry) {
    auto* popup = OpenReinforcementWith(2);
    PageReinforce& page = *popup->PageReinforce;
    page.DoSelect("400001_test");
    Settle();
    ASSERT_EQ(page.ElementSelectItemNews.size(), 1u);
    EXPECT_TRUE(page.ElementSelectItemNews[0]->ObjSelect->ActiveSelf());
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                              static_cast<float>(engine::Platform::ScreenHeight())};
    std::vector<std::string> faults;
    // The check covers the whole popup, but only faults that mention TextLevel are kept, so a
    // layout fault elsewhere does not fail this test. Comparing the list with an empty one prints
    // the faults found.
    for (const std::string& fault :
         ShownLayoutCheck::FaultsUnder(popup->GetGameObject(), "PopupUI_BuildingWorkPlace", screen))
        if (fault.find("TextLevel") != std::string::npos)
            faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(WorkPlacePopupTest, ReinforcementRaisesAPieceUpToLevelTen) {
    // Far more than one step should need, so that the button's state depends on the level and not
    // on a shortage.
    for (int id : {100000, 200016, 200001, 200002, 200003, 200004, 200005})
        ItemManager::AddItem(Map, id, 5000);
    auto* popup = OpenReinforcementWith(9);
    PageReinforce& page = *popup->PageReinforce;
    ASSERT_EQ(page.ElementSelectItemNews.size(), 1u) << "material type 0 only";
    page.DoSelect("400001_test");
    Settle();
    EXPECT_FALSE(page.NeedMaterialIDList.empty());
    EXPECT_TRUE(page.ButtonReinforce->IsInteractable());
    page.ClickReinforce();
    Settle();
    EXPECT_EQ(EquipageManager::FindEquipage(Map, "400001_test")->Level, 10);
    EXPECT_FALSE(page.ButtonReinforce->IsInteractable());
    EXPECT_TRUE(page.ObjectMaxLevel->ActiveSelf());
    EXPECT_TRUE(page.NeedMaterialIDList.empty());
    // The handler is called directly, past the disabled button, so it has to refuse by itself: the
    // piece stays at 10 and does not become 11.
    page.ClickReinforce();
    Settle();
    EXPECT_EQ(EquipageManager::FindEquipage(Map, "400001_test")->Level, 10);
    // The machine workplace lists type 2 only.
    popup->ClickX();
    Settle();
    auto* machine = Open<PopupUI_BuildingMachineWorkPlace>(MachineWorkPlace);
    machine->OnTogglePageReinforceValueChange(true);
    Settle();
    // The piece raised above is still among the player's equipment, so the empty list comes from
    // the page's choice by type and not from a lack of pieces.
    EXPECT_TRUE(machine->PageReinforce->ElementSelectItemNews.empty());
}

}  // namespace
}  // namespace building_test
