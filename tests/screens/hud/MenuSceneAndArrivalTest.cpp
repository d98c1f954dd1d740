// The screens nothing in the game opens: the island menu and scene bar (their buttons and gates), and
// the storage arrival panel (its parking, slide, item flights and its idle state skeleton).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/pool/PoolSystem.h"
#include "engine/base/Log.h"
#include "screens/character/CharacterScreensSetup.h"
#include "screens/character/PopupUI_Character.h"
#include "screens/hud/MainUI_Menu.h"
#include "screens/hud/MainUI_Scene.h"
#include "screens/hud/MainUI_StorageItemAdd.h"
#include "screens/hud/StorageItemAddStateContext.h"
#include "screens/hud/StorageItemAddState_Idle.h"
#include "screens/hud/StorageItemAddState_ShowAdd.h"
#include "screens/hud/StorageItemAddState_ShowOver.h"
#include "tests/screens/hud/HudFixture.h"
#include "ui/station/UIStation.h"

namespace screens_test {
namespace {

// Opens the menu, the scene bar and the arrival panel directly and calls their click and show
// methods without going through taps. What a button did is read from the popups on the station,
// the recorded island calls and the log. The panel is judged by its group's position, its list of
// tweens and the number of idle icons in the pool. Several checks expect that nothing happened, so
// frames are stepped first to give a late effect time to appear.
class MenuSceneAndArrivalTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        CharacterScreensSetup::Register();
    }
    // Returns the bar once it is fully shown. A test that needs it hidden takes it from Screen
    // directly, without ShowAction.
    MainUI_Scene* SceneBar() {
        MainUI_Scene* bar = Screen<MainUI_Scene>();
        bar->ShowAction();
        StepSeconds(0.6);
        return bar;
    }
    // An icon in flight is not idle, so this number goes up when a flight hands its icon back.
    static size_t IdleIcons() {
        return PoolSystem::IdleCount(PoolSystem::Key(eBundle::ElementUI, "ElementFlyItem"));
    }
};

TEST_F(MenuSceneAndArrivalTest, TheMenuShowsTheBareCharacterSheetWhateverItsStatus) {
    MainUI_Menu* menu = Screen<MainUI_Menu>();
    ASSERT_TRUE(menu->IsHide());
    menu->ClickPackage();
    menu->ClickMission();
    menu->ClickOption();
    // A popup may open some frames after its click, so the absence is checked after a short run.
    StepFrames(3);
    EXPECT_EQ(Station().FindPopup<PopupUI_Character>(), nullptr) << "the other buttons only click";
    // The menu was never shown, yet this click still opens the sheet: the button does not look at
    // the menu's status.
    menu->ClickCharacter();
    auto* sheet = Station().FindPopup<PopupUI_Character>();
    ASSERT_TRUE(StepUntil([&] {
        sheet = Station().FindPopup<PopupUI_Character>();
        return sheet != nullptr && !sheet->IsHide();
    }));
    EXPECT_FALSE(sheet->CloseEvent) << "no close action";
    StepFrames(10);
    EXPECT_FALSE(sheet->ListReady()) << "none of the sheet's set-up runs";
    EXPECT_TRUE(island->calls.empty()) << "the island's status is not touched";
}

TEST_F(MenuSceneAndArrivalTest, TheSceneBarActsOnlyWhileShown) {
    // Created before the first click, so it records the hidden half of the test as well as the
    // shown half.
    engine::LogCapture log;
    MainUI_Scene* bar = Screen<MainUI_Scene>();
    bar->ClickCharacterWorkState();
    bar->ClickMusicGame();
    StepFrames(3);
    EXPECT_FALSE(log.Contains("PopupUI_CharacterWorkState"));
    EXPECT_TRUE(island->calls.empty());

    RegisterStandIn<MainUI_ChooseMusic>("MainUI_ChooseMusic");
    bar = SceneBar();
    bar->ClickMap();
    bar->ClickCharacterWorkState();
    StepFrames(3);
    // Which branch holds depends on whether a template for the work popup is registered: the popup
    // opens, or the bar logs that it is not open yet.
    if (UIStation::HasPopupTemplate(MainUI_Scene::WorkStatePopup))
        EXPECT_NE(Station().FindPopup(MainUI_Scene::WorkStatePopup), nullptr);
    else
        EXPECT_TRUE(log.Contains("MainUI_Scene: PopupUI_CharacterWorkState is not open on this island yet"));
    EXPECT_TRUE(island->calls.empty());
    bar->ClickMusicGame();
    // The call reaches the island some frames after the click, so it is awaited rather than
    // checked at once.
    ASSERT_TRUE(StepUntil([&] { return !island->calls.empty(); }));
    EXPECT_EQ(island->calls, std::vector<std::string>{"hide ui"}) << "the songs as the feature bar's button";
}

TEST_F(MenuSceneAndArrivalTest, TheArrivalPanelParksItsGroupAndSlidesInAndOut) {
    MainUI_StorageItemAdd* panel = Screen<MainUI_StorageItemAdd>();
    engine::RectTransform& group = *panel->RectTransformGroup;
    const float width = group.GetRect().width;
    // With a width of zero the parked position would be 0 as well, and the checks below could not
    // tell parked from unparked.
    ASSERT_GT(width, 0.0f);
    // A y other than zero shows that parking changes x alone: a group 400 wide would go from (0,
    // 35) to (200, 35).
    group.SetAnchoredPosition({0.0f, 35.0f});
    panel->Show();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_FLOAT_EQ(group.AnchoredPosition().x, 0.5f * width) << "half its width right of its anchor";
    EXPECT_FLOAT_EQ(group.AnchoredPosition().y, 35.0f);

    engine::Task<void> slide = panel->ShowAdd();
    ASSERT_TRUE(StepUntil([&] { return slide.IsCompleted(); }, 3));
    // The task can complete before the group has come to rest, so the end position is read 0.6 s
    // later.
    StepSeconds(0.6);
    EXPECT_NEAR(group.AnchoredPosition().x, 0.5f * width, 0.5f) << "the slide-out ends where it started";
    EXPECT_FLOAT_EQ(group.AnchoredPosition().y, 35.0f);
}

TEST_F(MenuSceneAndArrivalTest, EveryFlightKeepsItsTweenAndGivesItsIconBack) {
    MainUI_StorageItemAdd* panel = Screen<MainUI_StorageItemAdd>();
    panel->Show();
    StepFrame();
    // Taken before the flights start, as the base for both later counts. An idle icon reused by a
    // flight would lower the number, so the equal count in mid-flight relies on none being idle
    // here.
    const size_t idleBefore = IdleIcons();
    engine::Task<void> first = panel->FlyItem({0.0f, 0.0f, 0.0f}, 100000, 25);
    engine::Task<void> second = panel->FlyItem({1.0f, 1.0f, 0.0f}, 100002, 3);
    // FlyItem's task completes once the flight is under way, not when it lands: the tween is still
    // playing right after it.
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    ASSERT_EQ(panel->TweenersFlyItem.size(), 2u);
    EXPECT_TRUE(panel->TweenersFlyItem[0].IsPlaying());
    EXPECT_FLOAT_EQ(panel->TweenersFlyItem[0].Duration(), MainUI_StorageItemAdd::FlyTime);
    StepSeconds(0.5);
    EXPECT_EQ(IdleIcons(), idleBefore) << "both icons still fly";
    // 1.2 s after the tasks completed, both flights must have ended.
    StepSeconds(0.7);
    EXPECT_EQ(IdleIcons(), idleBefore + 2) << "both icons back in the pool";
    // A finished tween keeps its place in the list, so the size tells how many flights were
    // started, not how many are in the air.
    EXPECT_EQ(panel->TweenersFlyItem.size(), 2u) << "nothing removes the flights' tweens";
}

TEST_F(MenuSceneAndArrivalTest, TheArrivalStatesNameTheirPhaseAndDoNothing) {
    MainUI_StorageItemAdd* panel = Screen<MainUI_StorageItemAdd>();
    panel->Show();
    // Read after Show has parked the group, so that a state which moved it would be noticed at the
    // end.
    const engine::Vector2 parked = panel->RectTransformGroup->AnchoredPosition();
    StorageItemAddStateContext context;
    struct Case {
        std::shared_ptr<IStorageItemAddState> state;
        eStorageItemAddState phase;
    };
    const Case cases[] = {
        {std::make_shared<StorageItemAddState_Idle>(*panel), eStorageItemAddState::Idle},
        {std::make_shared<StorageItemAddState_ShowAdd>(*panel), eStorageItemAddState::ShowAdd},
        {std::make_shared<StorageItemAddState_ShowOver>(*panel), eStorageItemAddState::ShowOver},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.state->State(), c.phase);
        EXPECT_EQ(&c.state->MainUI_StorageItemAdd(), panel);
        // The context still holds the same state after an update and a fixed step, so no state
        // moves on to the next phase by itself.
        context.SetState(c.state);
        context.StateUpdate();
        context.StateFixedStep();
        EXPECT_EQ(context.State(), c.state.get());
    }
    // An empty state is accepted and, like the three before it, leaves the panel shown and in
    // place.
    context.SetState(nullptr);
    StepFrames(2);
    EXPECT_EQ(panel->RectTransformGroup->AnchoredPosition().x, parked.x);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->TweenersFlyItem.empty());
}

}  // namespace
}  // namespace screens_test
