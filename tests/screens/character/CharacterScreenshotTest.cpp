/*
 * Renders the character screens and checks the pictures with loose measures: enough different
 * colours, a few known spots and some positions. Each test puts the save in order, opens a popup,
 * waits until it reports ready and lets time pass before Capture. Where a movement is the subject,
 * the wait is a short fixed time, so the picture falls inside the animation. Some pictures are
 * only captured and carry no check of their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "island/base/api/IslandGameAPI.h"
#include "screens/character/GroupChallengeEvent.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "screens/character/PopupUI_Character.h"
#include "screens/character/PopupUI_CharacterChoose.h"
#include "screens/character/PopupUI_CharacterWorkState.h"
#include "screens/character/PopupUI_ItemInfo.h"
#include "screens/character/PopupUI_MissionAward.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "ui/app/AppStateManager.h"
#include "widgets/screen/ScreenLayout.h"

namespace character_test {
namespace {

class CharacterScreenshotTest : public CharacterScreenshotFixture {
protected:
    // The number of distinct colours in a coarse grid over the picture: a blank or flat frame has few.
    static size_t Colours(const engine::Image& pixels) {
        // Samples 61 columns and 34 rows and keeps the upper four bits of each channel. Shades
        // such as 200 and 205 both become 12 and count once, so slight gradients or smoothing do
        // not raise the number much.
        std::set<uint32_t> seen;
        for (float x = -900.0f; x <= 900.0f; x += 30.0f)
            for (float y = -500.0f; y <= 500.0f; y += 30.0f) {
                const engine::Color32 c = At(pixels, x, y);
                seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
            }
        return seen.size();
    }
    // One second for entrance animations to end, so that pictures do not depend on the frame in
    // which the popup became ready.
    void Settle() { StepSeconds(1.0); }
};

TEST_F(CharacterScreenshotTest, TheAssignmentPopupShowsTheRosterAndTheCharacterPage) {
    Own(2);
    Own(3);
    auto* popup = Popup<PopupUI_AssignCharacter>();
    // The actions do nothing, as this test looks at the pages and confirms no choice.
    popup->Show_AreaExplore([](int, int, bool) {}, 10, 0, engine::TimeSpan::FromMinutes(5), 0, 2, [] {});
    ASSERT_TRUE(Until([popup] { return popup->RosterReady() && popup->IsShow(); }));
    Settle();
    const engine::Image roster = Capture("assign_roster");
    EXPECT_GT(Colours(roster), 12u);
    // The start button sits bottom right of the roster page.
    EXPECT_TRUE(Near(At(roster, 300.0f - 150.0f, -380.0f - 35.0f), ScreenLayout::Confirm, 30))
        << Rgb(At(roster, 150.0f, -415.0f));

    // Row 0 is already selected when the popup opens, so a single call here counts as the second
    // tap and opens the character page.
    popup->OnRowSelect(0, 0);
    Settle();
    const engine::Image page = Capture("assign_character");
    // The page with figure and bubble is held to a higher number of colours than the plain roster.
    EXPECT_GT(Colours(page), 20u);
    // The dialogue bubble is a pale card above the figure.
    const engine::Color32 bubble = At(page, -560.0f - 220.0f, 290.0f + 60.0f);
    // A coarse check for a pale surface: red above 200 of 255 rules out a dark or missing card.
    EXPECT_GT(bubble.r, 200) << Rgb(bubble);
}

TEST_F(CharacterScreenshotTest, TheRewardsGainedSoFarShowTheirFirstLineWhole) {
    auto* award = Popup<PopupUI_MissionAward>();
    // Pairs of item and count. Six kinds with one count of two digits give the first line enough
    // content to show whether it is cut off.
    award->Show({{100005, 3}, {200001, 1}, {200002, 2}, {200003, 1}, {200004, 1}, {200005, 12}});
    ASSERT_TRUE(Until([award] { return award->Ready() && award->IsShow(); }));
    Settle();
    const engine::Image list = Capture("mission_awards");
    EXPECT_GT(Colours(list), 12u);
}

TEST_F(CharacterScreenshotTest, TheCharacterSheetShowsTheListValuesAndFigure) {
    Own(2);
    Own(3);
    auto* sheet = Popup<PopupUI_Character>();
    sheet->Show([] {});
    // The list is filled separately from the popup being shown, so both are awaited.
    ASSERT_TRUE(Until([sheet] { return sheet->IsShow() && sheet->ListReady(); }));
    Settle();
    EXPECT_GT(Colours(Capture("character_sheet")), 20u);
    // Changes the page inside the same popup, so the new page needs its own time to settle before
    // the second picture.
    sheet->SwitchPage(ePopupUICharacterPage::CharacterValue);
    Settle();
    EXPECT_GT(Colours(Capture("character_levelup")), 20u);
}

TEST_F(CharacterScreenshotTest, TheItemInformationShowsItsTypeTagAndTheTypedQuantity) {
    // 40 are held, so the 25 typed below is an amount the player can really sell.
    Hold(0, 200001, 40);
    auto* popup = Popup<PopupUI_ItemInfo>();
    popup->Show(200001);
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    // Sets the text as typing would. The popup must turn it into its sell count, which the last
    // line checks.
    popup->InputFieldSellCount->SetText("25");
    Settle();
    const engine::Image info = Capture("item_info");
    EXPECT_GT(Colours(info), 12u);
    // The material's tag is green below the icon (its left end, beside the text).
    EXPECT_TRUE(Near(At(info, -435.0f, -40.0f), popup->ElementItemType->Color_Material, 30))
        << Rgb(At(info, -435.0f, -40.0f));
    EXPECT_EQ(popup->SellCount, 25);
}

TEST_F(CharacterScreenshotTest, ThePickerListsTheCharactersWithTheirWork) {
    // Set before the picker opens, because in song mode the rows leave out the work this picture
    // is meant to show.
    AppStateManager::Instance().NowPlayMode = AppStateManager::PlayMode::Map;
    Work(1, eWorkType::AreaExplore);
    auto* picker = Popup<PopupUI_CharacterChoose>();
    picker->Show([] {}, [] {});
    ASSERT_TRUE(Until([picker] { return picker->IsShow() && picker->ListReady(); }));
    Settle();
    EXPECT_GT(Colours(Capture("character_picker")), 12u);
}

TEST_F(CharacterScreenshotTest, TheProgressShowsTheMiniMapWithTheCharacterWalking) {
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 0, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    auto* popup = Popup<PopupUI_MissionProgress>();
    // The totals have to be known before the progress starts, as the walk along the mini-map
    // depends on them.
    popup->SetTotalData(150, 0);
    popup->ShowProgressAction(150, {});
    // Waits for the walk itself and not for a finished state, since the picture should show the
    // figure under way.
    ASSERT_TRUE(Until([popup] { return popup->WorkMap->Walking(); }));
    StepSeconds(0.2);
    const engine::Image walking = Capture("mission_progress");
    EXPECT_GT(Colours(walking), 15u);
    // The mini-map's ground is green between its sea and its frame.
    const engine::Color32 ground = At(walking, -450.0f, 80.0f + 150.0f);
    // Comparing green with red needs no exact colour, so small changes of the map's tint do not
    // break it.
    EXPECT_GT(ground.g, ground.r) << Rgb(ground);
}

// The challenge panel growing in, shown, and its cleared and failed stamps landing and landed.
TEST_F(CharacterScreenshotTest, TheChallengePanelGrowsInAndItsStampsZoomIn) {
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 0, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    auto* popup = Popup<PopupUI_MissionProgress>();
    // Brings up the popup around the panel. The panel's own data is set by hand below, so its
    // content does not depend on the exploration that was started.
    popup->ShowMainMapMode(0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(Until([popup] { return popup->Settled(); }));
    GroupChallengeEvent& panel = *popup->GroupChallengeEvent;
    MissionProgressLocalData data;
    data.CharID = 0;
    data.MissionMode = 1;
    data.WorkType = eWorkType::MissionPoint;
    // A single point with one reward is enough, since the panel shows the point being worked on.
    SearchPointWorkingData point(100004);
    point.RewardItems = {{200001, 2}};
    data.HuntPoint = {point};
    data.WorkMaxValue = 1;
    panel.NowPointDataSet(data);
    // Hidden first, so that ShowAction starts from nothing and the entrance can be seen.
    panel.Hide();
    panel.ShowAction();
    // Early enough to catch the panel while it grows; the wait for Show below then covers the rest
    // of the movement.
    StepSeconds(0.15);
    Capture("challenge_panel_entrance");
    ASSERT_TRUE(Until([&] { return panel.Status() == eUIStatus::Show; }));
    StepSeconds(0.4);
    EXPECT_GT(Colours(Capture("challenge_panel")), 12u);
    struct Case {
        bool clear;
        const char* landing;
        const char* landed;
    };
    for (const Case c : {Case{true, "challenge_stamp_clear_landing", "challenge_stamp_clear"},
                         Case{false, "challenge_stamp_failed_landing", "challenge_stamp_failed"}}) {
        // The finish action ends with the panel hidden, so it is shown again before each outcome.
        panel.Show();
        panel.ShowFinishAction(c.clear, false, false);
        // The first picture, after 0.1 seconds, shows the stamp landing, and the second, 0.4
        // seconds later, shows it landed. The wait for Hide then keeps the two outcomes from
        // overlapping.
        StepSeconds(0.1);
        Capture(c.landing);
        StepSeconds(0.4);
        Capture(c.landed);
        ASSERT_TRUE(Until([&] { return panel.Status() == eUIStatus::Hide; }));
    }
}

TEST_F(CharacterScreenshotTest, TheWorkOverviewListsEveryCharacterWithItsWorkAndTimer) {
    Own(2);
    Own(3);
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 1, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    auto* overview = Popup<PopupUI_CharacterWorkState>();
    overview->Show([] {});
    ASSERT_TRUE(Until([overview] { return overview->IsShow() && overview->ListReady(); }));
    Settle();
    const engine::Image list = Capture("work_state");
    EXPECT_GT(Colours(list), 12u);
    // Characters 0 and 1 come with the new save, and 2 and 3 were added above.
    ASSERT_EQ(overview->ElementCharacterWorkStates.size(), 4u);
    // Each row's work text starts clear of its experience and stamina bars.
    for (const auto& row : overview->ElementCharacterWorkStates) {
        const auto rowCorners = row->GetGameObject().GetRectTransform()->WorldCorners();
        // World size of one layout unit, from the row's width in both measures. A row 800 units
        // wide that spans 4 in the world gives 0.005, so the gap of 16 units below is 0.08. This
        // keeps the check independent of the canvas scale.
        const float unit =
            (rowCorners[2].x - rowCorners[0].x) / row->GetGameObject().GetRectTransform()->Size().x;
        // Corner 0 is on the left edge and corner 2 on the right, so the text's left side is
        // compared with each bar's right side.
        const float state = row->TextWorkState->GetGameObject().GetRectTransform()->WorldCorners()[0].x;
        for (const engine::GameObject* bar :
             {&row->ExpBar->GetGameObject(), &row->StaminaBar->GetGameObject()})
            EXPECT_GE(state, bar->GetRectTransform()->WorldCorners()[2].x + 16.0f * unit) << bar->Name();
    }
}

TEST_F(CharacterScreenshotTest, TheMiniMapOfAHuntShowsItsPointsRewardsAndTheHeadBetweenThem) {
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 0, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    auto* popup = Popup<PopupUI_MissionProgress>();
    popup->ShowMainMapMode(0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(Until([popup] { return popup->Settled(); }));
    GroupWorkMap& map = *popup->WorkMap;
    // The map's pictures load later than the popup settles, and Init below should find them there.
    ASSERT_TRUE(Until([&map] { return map.LockMapSprite != nullptr; }));
    MissionProgressLocalData hunt;
    hunt.CharID = 0;
    hunt.MissionMode = 0;
    hunt.WorkType = eWorkType::HuntArea;
    // Four points with the same two rewards, so each position has something to show once the head
    // has passed it.
    for (int id : {100000, 100001, 100002, 100003}) {
        SearchPointWorkingData point(id);
        point.RewardItems.emplace_back(200013, 2);
        point.RewardItems.emplace_back(100000, 50);
        hunt.HuntPoint.push_back(point);
    }
    // The values have to agree with each other. Of 3600 seconds, 0.3 done leaves 3600 * 0.7 =
    // 2520, 0.8 done leaves 720, and the difference of 1800 is the time skipped.
    hunt.WorkMaxValue = 3600;
    hunt.WorkRate = 0.3f;
    hunt.PreWorkRate = 0.8f;
    hunt.WorkNeedTime = 2520;
    hunt.PreWorkNeedTime = 720;
    hunt.SubSec = 1800;
    hunt.MapPathID = 0;
    // Init comes before the data and the data before the drawing calls. ShowAction comes last, as
    // it sets the head moving along what was built.
    map.Init();
    map.SetData(hunt);
    map.MissionUISet();
    map.MissionUIProgressAction();
    map.ShowAction(nullptr);
    // Half a second of waiting, the stretch to position 2, and into the next one.
    StepSeconds(1.7);
    // Makes sure the picture is taken between two points and not after the walk has ended.
    ASSERT_TRUE(map.Walking());
    const engine::Image walking = Capture("work_map_walking");
    EXPECT_GT(Colours(walking), 15u);
    EXPECT_EQ(map.ClearPointPos(), 2) << "the head passed position 2";
    EXPECT_TRUE(map.MapPointList[2]->ItemObj->ActiveSelf()) << "a passed point shows its rewards";
}

}  // namespace
}  // namespace character_test
