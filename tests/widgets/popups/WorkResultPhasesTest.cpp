/*
 * Drives the mission-finish reward popup through its phases by stepping frames and simulated
 * seconds, then reads its state and widgets. The tests open it with one of the Show_ methods, wait
 * for a phase, tap or close it, and check what follows: the hide, the unlock popups, the level-up
 * check and the caller's callback. The fixture's rules object lists its calls as text in
 * rules->calls, which tells whether the level-up check has run at a given moment. A tap counts
 * only in Idle, so a test that wants to close the popup by hand waits for Idle first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizationGameManager.h"
#include "engine/base/Platform.h"
#include "tests/widgets/popups/PopupTestFixture.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/PopupUI_RewardSong.h"

namespace popups_test {
namespace {

class WorkResultPhasesTest : public PopupTestFixture {
protected:
    PopupUI_RewardMissionFinish* Result() { return Popup<PopupUI_RewardMissionFinish>(); }

    // AddExp is a fixed 77 that does not follow from the levels, so a test can see that the "Exp
    // +77" label comes from this field. With 40 to 90 inside level 10 a computed gain would read
    // 50.
    static CharacterAddExpResult Exp(int oldLevel, int oldExp, int newLevel, int newExp) {
        CharacterAddExpResult r;
        r.AddExp = 77;
        r.Old_Level = oldLevel;
        r.Old_Exp = oldExp;
        r.New_Level = newLevel;
        r.New_Exp = newExp;
        return r;
    }
    // Leaves TasksFinish and ExtraReward as the constructor sets them. A test that wants unlocks
    // sets both on the returned record.
    static MissionValueStateData Mission(std::vector<ItemValueStateData> rewards) {
        MissionValueStateData mission("m1");
        mission.CharID = 1;
        mission.Reward = std::move(rewards);
        return mission;
    }
    std::string Level(PopupUI_RewardMissionFinish* popup) { return popup->TextLevel->GetText(); }
};

// One expected walk of the bar. labels holds one text for each level from oldLevel to newLevel,
// both included, because the loop below derives the level from the label's index.
struct Walk {
    int oldLevel;
    int newLevel;
    std::vector<std::string> labels;
};

TEST_F(WorkResultPhasesTest, TheBarWalksLevelByLevelAndTheLabelTurnsYellowAfterTheFirst) {
    const std::vector<Walk> walks = {
        {3, 5, {"Lv.3", "Lv.4", "Lv.5"}},
        {49, 50, {"Lv.49", "Lv.Max"}},
        {1, 2, {"Lv.1", "Lv.2"}},
    };
    for (const Walk& walk : walks) {
        PopupUI_RewardMissionFinish* popup = Result();
        popup->Show_MissionPoint(Mission({}), Exp(walk.oldLevel, 30, walk.newLevel, 20), nullptr);
        StepFrame();
        EXPECT_EQ(popup->State(), eRewardShowNewState::Character);
        // The walk takes 2 s, shared equally by the levels it visits: 3 to 5 visits three, so 2/3
        // s each, and 49 to 50 visits two, 1 s each. The first sample is taken half a share in, so
        // a frame more or less cannot move it into the neighbouring level.
        const double step = 2.0 / static_cast<double>(walk.newLevel - walk.oldLevel + 1);
        // The walk starts 1 s after the character part began to fade in.
        StepSeconds(1.0 + step / 2.0);
        for (size_t i = 0; i < walk.labels.size(); ++i) {
            const int level = walk.oldLevel + static_cast<int>(i);
            EXPECT_EQ(Level(popup), walk.labels[i]) << walk.oldLevel << " step " << i;
            // The expected maximum is looked up with the popup's own NextUpExp, so the test does
            // not depend on the figures in the upgrade table. The lookup is dereferenced, so it
            // must find something for each level walked, 50 included.
            EXPECT_EQ(popup->ElementExpBar->maxExpValue, *PopupUI_RewardMissionFinish::NextUpExp(level))
                << walk.oldLevel << " step " << i;
            const engine::Color color = popup->TextLevel->GetColor();
            // Yellow has little blue, so a blue channel under 0.5 stands for it. In the walk from
            // 3 to 5 the label Lv.3 must have more than that, Lv.4 and Lv.5 less.
            EXPECT_EQ(color.b<0.5f, i> 0) << walk.oldLevel << " step " << i;
            // The level-up label appears when the first level's bar has filled.
            EXPECT_EQ(popup->TextLevelUp->GetGameObject().ActiveSelf(), i > 0)
                << walk.oldLevel << " step " << i;
            // The last pass steps beyond the walk. The samples begin half a share in and cover the
            // full 2 s, so the 3 to 5 walk leaves the loop about 3.33 s after the fade began, a
            // third of a second after the bar stopped.
            StepSeconds(step);
        }
        // An empty reward list plays no reward part.
        StepSeconds(0.1);
        EXPECT_EQ(popup->State(), eRewardShowNewState::Idle) << walk.oldLevel;
        EXPECT_FLOAT_EQ(popup->CanvasGroupRewardGroup->Alpha(), 0.0f);
        EXPECT_NEAR(popup->ElementExpBar->NowExpValue(), 20.0f, 0.01f);
        // The state is Idle, so the back key is taken. The 0.2 s lets the hide run before the next
        // walk opens the popup again.
        popup->EscapeDo();
        StepSeconds(0.2);
    }
}

TEST_F(WorkResultPhasesTest, PhasesRunCharacterRewardIdleEndAndOnlyIdleTakesTheTap) {
    PopupUI_RewardMissionFinish* popup = Result();
    int closed = 0;
    // Both levels are 10, so the bar makes one plain tween instead of a walk, and the three
    // rewards give three rows to follow.
    popup->Show_MissionPoint(Mission({{100001, 5}, {200001, 3}, {3, 1}}), Exp(10, 40, 10, 90),
                             [&] { ++closed; });
    StepFrame();
    // A tap or the back key before Idle changes nothing.
    popup->ClickBlock(nullptr);
    popup->EscapeDo();
    EXPECT_EQ(popup->State(), eRewardShowNewState::Character);
    EXPECT_EQ(Level(popup), "Lv.10");
    EXPECT_EQ(popup->TextAddExp->GetText(), "Exp +77");
    EXPECT_EQ(popup->TextStamina->GetText(), "42/60");
    StepSeconds(1.5);
    // No level-up: the bar tweens from the old to the new experience over 1 s.
    EXPECT_GT(popup->ElementExpBar->NowExpValue(), 40.0f);
    EXPECT_LT(popup->ElementExpBar->NowExpValue(), 90.0f);
    EXPECT_EQ(popup->State(), eRewardShowNewState::Character);
    // The character part takes about 2 s here, 1 s before the bar moves and 1 s of tween. 1.5 +
    // 0.6 puts the clock at 2.1 s, just inside Reward and before the first row has begun to show.
    StepSeconds(0.6);
    EXPECT_EQ(popup->State(), eRewardShowNewState::Reward);
    // One row for each reward entry. This is an assert because the next line indexes the first
    // row.
    ASSERT_EQ(popup->ElementMissionAward3s.size(), 3u);
    EXPECT_FLOAT_EQ(popup->ElementMissionAward3s[0]->CanvasGroupThis->Alpha(), 0.0f);
    popup->ClickBlock(nullptr);
    EXPECT_EQ(popup->State(), eRewardShowNewState::Reward);
    StepSeconds(0.6);
    // The slide ended; the rows appear a quarter second apart.
    EXPECT_NEAR(popup->RectTransformRewardGroup->AnchoredPosition().y, -210.0f, 0.5f);
    EXPECT_NEAR(popup->RectTransformCharacterGroup->AnchoredPosition().y, 210.0f, 0.5f);
    // The last of the three rows starts half a second after the first, so 1.5 s is enough for all
    // of them to reach full alpha and for Idle to follow.
    StepSeconds(1.5);
    EXPECT_EQ(popup->State(), eRewardShowNewState::Idle);
    for (const auto& row : popup->ElementMissionAward3s)
        EXPECT_FLOAT_EQ(row->CanvasGroupThis->Alpha(), 1.0f);
    popup->ClickBlock(nullptr);
    EXPECT_EQ(popup->State(), eRewardShowNewState::None);
    // The tap only starts the hide. The state drops to None at once, but the callback waits for
    // the hide to finish, so the count is still zero until the frames below have run.
    EXPECT_EQ(closed, 0);
    StepFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(popup->IsHide());
    // Off the island no level-up check runs.
    EXPECT_TRUE(rules->calls.empty());
}

// A game task's points and clear reward can give more items than one row of the panel holds at full
// size: the row shrinks to fit, every name inside the panel.
TEST_F(WorkResultPhasesTest, AFullRewardRowFitsItsPanel) {
    PopupUI_RewardMissionFinish* popup = Result();
    std::vector<ItemValueStateData> rewards;
    for (const int item : {100001, 200001, 200004, 200006, 200012, 100004, 100005, 200014})
        rewards.emplace_back(item, 2);
    popup->Show_MissionPoint(Mission(rewards), Exp(10, 40, 10, 90), [] {});
    // The layout is checked in Idle, when the rows have finished appearing. During Reward some of
    // them would still be transparent.
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 600));
    ASSERT_EQ(popup->ElementMissionAward3s.size(), rewards.size());
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                              static_cast<float>(engine::Platform::ScreenHeight())};
    // The check covers the whole popup, but only a fault whose text names a reward row fails this
    // test. Faults reported for other parts of the popup are passed over here.
    for (const std::string& fault :
         ShownLayoutCheck::FaultsUnder(popup->GetGameObject(), "PopupUI_RewardMissionFinish", screen))
        EXPECT_EQ(fault.find("ElementMissionAward3"), std::string::npos) << fault;
}

TEST_F(WorkResultPhasesTest, OnTheIslandTheLevelUpCheckRunsAtTheTapAndTheCallbackAtHideEnd) {
    BRIMSceneManager::SetNowScene(BRIMSceneManager::Scene::Map);
    rules->mapID = 3;
    PopupUI_RewardMissionFinish* popup = Result();
    int closed = 0;
    // Level 50 is the top level, so the label and the bar read Max although old and new experience
    // are both 0. The texts below are read before any frame is stepped, so the Show call itself
    // must fill them.
    popup->Show_Festival(400000, Exp(50, 0, 50, 0), Mission({}), [&] { ++closed; });
    EXPECT_EQ(Level(popup), "Lv.Max");
    EXPECT_EQ(popup->ElementExpBar->TextExp->GetText(), "Max");
    EXPECT_TRUE(popup->ObjFestivalGroup->ActiveSelf());
    EXPECT_FALSE(popup->ObjMissionGroup->ActiveSelf());
    // The expected text goes through the same translation and time format as the popup, with two
    // hours given as 7200 seconds, so it holds in whichever language is loaded.
    EXPECT_EQ(popup->TextFestivalEffectTime->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::UI, "FestivalEffectTime",
                                                  {LocalizationGameManager::GetTimeFormat(2 * 3600)}));
    EXPECT_EQ(popup->TextFestivalEffect->Alignment(), engine::TextAnchor::MiddleLeft);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 400));
    popup->ClickBlock(nullptr);
    // No frame has been stepped since the tap, so the check must have been called from the tap
    // itself. The 3 in its text is the map id set above.
    ASSERT_EQ(rules->calls.size(), 1u);
    EXPECT_EQ(rules->calls[0], "CheckShowLevelUp 3");
    EXPECT_EQ(closed, 0);
    StepFrames(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(WorkResultPhasesTest, AFinishedGameTaskChainsItsUnlocksBeforeTheCallerCallback) {
    BRIMSceneManager::SetNowScene(BRIMSceneManager::Scene::Map);
    // The chart popup below is checked against the second entries of these lists: difficulty "3",
    // and true, which turns the plus sign on.
    rules->songs[12] =
        RewardSongData{12, "Song Twelve", 12, {"1", "3", "5", "7", "9"}, {false, true, false, false, true}};
    std::vector<std::string> order;
    PopupUI_RewardMissionFinish* popup = Result();
    // Held by pointer so that it can be destroyed while the popup is still running. A popup that
    // kept only a reference to it would read freed memory when the unlocks start.
    auto mission = std::make_unique<MissionValueStateData>(Mission({}));
    mission->TasksFinish = 1;
    // The order of the entries is the order of the popups. {5, 12} brings up the chart popup for
    // song 12 without anything being closed for {2, 50} first, {4, 999} names a song that
    // rules->songs does not hold, and {9, 1} leads to the character popup.
    mission->ExtraReward = {{2, 50}, {5, 12}, {4, 999}, {9, 1}};
    popup->Show_MissionPoint(*mission, Exp(4, 0, 4, 10), [&] { order.push_back("caller"); });
    // The popup keeps its own copy: the caller's record may go at once.
    mission.reset();
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 400));
    popup->ClickBlock(nullptr);
    // No level-up check yet: the unlocks come first.
    EXPECT_TRUE(rules->calls.empty());
    StepFrames(2);
    auto* song = Station().FindPopup<PopupUI_RewardSong>();
    // Both answers mean that nothing shows yet: the song popup may not exist, or it may exist and
    // be hidden.
    EXPECT_TRUE(song == nullptr || song->IsHide());
    StepSeconds(0.2);
    // Looked up again because the first lookup may have returned null before the popup was
    // created.
    song = Station().FindPopup<PopupUI_RewardSong>();
    ASSERT_NE(song, nullptr);
    ASSERT_TRUE(StepUntil([&] { return song->IsShow(); }, 60));
    EXPECT_EQ(song->TextTitle->GetText(), Text("MainGame", "ChartUnlocked"));
    EXPECT_EQ(song->TextSongName->GetText(), "Song Twelve");
    EXPECT_EQ(song->TextDifficulty->GetText(), Text("MainGame", "Diff2"));
    EXPECT_EQ(song->TextDifficultyNumber->GetText(), "3");
    EXPECT_TRUE(song->ObjTextPlus->ActiveSelf());
    EXPECT_TRUE(order.empty());
    // Closing the song popup is what moves the chain on to the next entry.
    song->ClickX();
    // The song 999 is not in the catalogue: logged and passed over, the character follows.
    auto* character = Station().FindPopup<PopupUI_RewardCharacter>();
    ASSERT_TRUE(StepUntil(
        [&] {
            // The lookup is repeated on each try, since the character popup may be created only
            // when the chain reaches it.
            character = Station().FindPopup<PopupUI_RewardCharacter>();
            return character != nullptr && character->IsShow();
        },
        200));
    EXPECT_FALSE(song->IsShowOrWait());
    EXPECT_TRUE(order.empty());
    character->ClickBlock(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !order.empty(); }, 60));
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(order, std::vector<std::string>{"caller"});
    StepFrames(2);
    // The check held back at the tap has now run, and only once. This test sets no map id, and the
    // call carries 0.
    ASSERT_EQ(rules->calls.size(), 1u);
    EXPECT_EQ(rules->calls[0], "CheckShowLevelUp 0");
}

TEST_F(WorkResultPhasesTest, AMissingUpgradeRowEndsTheWalkAsTheTopLevel) {
    PopupUI_RewardMissionFinish* popup = Result();
    // Level 0 has no row: the bar shows the top level and the phases still reach Idle.
    popup->Show_MissionPoint(Mission({{100001, 1}}), Exp(0, 0, 3, 10), nullptr);
    // A maximum of -1 stands for having no next level. The lookup for level 0 finds nothing, so
    // the walk stops there although the new level is 3.
    EXPECT_EQ(popup->ElementExpBar->maxExpValue, -1);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 400));
    EXPECT_EQ(popup->ElementExpBar->TextExp->GetText(), "Max");
    popup->ClickBlock(nullptr);
    // The callback is null in this test, and the hide must still complete.
    StepFrames(3);
    EXPECT_TRUE(popup->IsHide());
}

TEST_F(WorkResultPhasesTest, ANewResultWhileAPhaseRunsStartsAgainAtCharacter) {
    PopupUI_RewardMissionFinish* popup = Result();
    popup->Show_MissionPoint(Mission({{100001, 1}}), Exp(3, 0, 5, 0), nullptr);
    // At 1.8 s the walk from 3 to 5 has run for 0.8 s and stands on its second level, Lv.4. It
    // would write Lv.5 about half a second later, well inside the 1.5 s stepped after the second
    // Show, so a walk left running would be caught.
    StepSeconds(1.8);
    popup->Show_MissionPoint(Mission({}), Exp(8, 0, 8, 50), nullptr);
    StepFrame();
    EXPECT_EQ(popup->State(), eRewardShowNewState::Character);
    EXPECT_EQ(Level(popup), "Lv.8");
    StepSeconds(1.5);
    // The old walk no longer writes the label.
    EXPECT_EQ(Level(popup), "Lv.8");
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 400));
}

TEST_F(WorkResultPhasesTest, ClosedWithoutCallbacksNoUnlockOrLevelUpFollows) {
    BRIMSceneManager::SetNowScene(BRIMSceneManager::Scene::Map);
    rules->songs[12] = RewardSongData{12, "Song Twelve", 12, {"1", "3", "5", "7", "9"}, {}};
    PopupUI_RewardMissionFinish* popup = Result();
    MissionValueStateData mission = Mission({});
    mission.TasksFinish = 1;
    // Song 12 is in the catalogue, so this entry could open the song popup. That none appears
    // below is therefore due to the way the popup was closed.
    mission.ExtraReward = {{4, 12}};
    int closed = 0;
    popup->Show_MissionPoint(mission, Exp(4, 0, 4, 10), [&] { ++closed; });
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 400));
    Station().HideAllPopup_NoCallBack();
    // Half a second leaves time for a wrongly started unlock to appear. After a normal tap the
    // song popup already exists a little over 0.2 s later.
    StepSeconds(0.5);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Station().FindPopup<PopupUI_RewardSong>(), nullptr);
    EXPECT_TRUE(rules->calls.empty());
}

// What the popup should show for one building type at the level just reached. products is the
// exact list of item ids, festival tells whether the festival image is active, and background
// whether the group's background is enabled. In the cases below the last two are opposites.
struct BuildingCase {
    int type;
    int level;
    std::string subtitle;
    std::vector<int> products;
    bool festival;
    bool background;
};

TEST_F(WorkResultPhasesTest, ABuildingUpgradeShowsWhatTheLevelJustReachedBrings) {
    // Works only for ids that are in the festival table, since the row is used directly.
    auto festivalName = [](int id) {
        const FestivalData* row = TableManager::FestivalTable.GetData(id);
        return LocalizationManager::GetTranslation(LocalizationTable::Festival, row->Localname);
    };
    const std::string feature = Text("UI", "BuildingUpgrade_NewFeature");
    const std::vector<BuildingCase> cases = {
        {BuildingSetting::Type_MeetingPlace,
         1,
         LocalizationManager::GetTranslation(LocalizationTable::UI, "BuildingUpgrade_NewFestival",
                                             {festivalName(400001)}),
         {},
         true,
         false},
        {BuildingSetting::Type_Farmland, 1, Text("UI", "BuildingUpgrade_NewProduct"), {30402}, false, true},
        {BuildingSetting::Type_Institute, 1, feature, {}, false, true},
        {BuildingSetting::Type_Campfire, 1, feature, {}, false, true},
    };
    PopupUI_RewardMissionFinish* popup = Result();
    for (const BuildingCase& c : cases) {
        BuildingValueStateData building;
        building.Level = c.level;
        building.CharID = 0;
        BuildingSetting setting;
        setting.BuildingType = c.type;
        // The level stays at 5 and the mission has no rewards, so the character part is a single
        // tween and no reward part delays Idle.
        popup->Show_BuildingUpgrade(building, setting, Exp(5, 0, 5, 10), Mission({}), nullptr);
        EXPECT_TRUE(popup->ObjBuildingGroup->ActiveSelf()) << c.type;
        EXPECT_EQ(popup->TextBuildingSubTitle->GetText(), c.subtitle) << c.type;
        EXPECT_EQ(popup->ElementUpgradeContent->Products(), c.products) << c.type;
        EXPECT_EQ(popup->ElementUpgradeContent->ImageFestival->GetGameObject().ActiveSelf(), c.festival)
            << c.type;
        EXPECT_EQ(popup->BuildingGroupBg->Enabled(), c.background) << c.type;
        ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 400)) << c.type;
        // The popup is tapped away and hidden before the next case shows it. A case that never
        // reaches Idle ends the test at the assert above, because the tap would then do nothing.
        popup->ClickBlock(nullptr);
        StepFrames(3);
    }
}

}  // namespace
}  // namespace popups_test
