// The feature bar (its gates, the lobby button writing the save, the badge of claimable missions up to
// 99) and the player missions screen (five lists, their order, prerequisites, the finished count, claims
// in both kinds with their failure handling), and the storage counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "core/pool/PoolSystem.h"
#include "core/scenes/BRIMSceneManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/base/Platform.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "screens/hud/MainUI_StorageInfo.h"
#include "tests/screens/hud/HudFixture.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/screen/GroupPageSideArea.h"

namespace screens_test {
namespace {

using State = PlayerMissionRewardData;

// The tests read three recorders that come with the fixture: island lists the calls made to it,
// achievements keeps the claims and gives the answer set beforehand, failures keeps the repeat and
// continuation callbacks of failed claims. This class adds the two screens, ready to read, and a
// replaceable achievement table.
class FeatureAndMissionsTest : public HudFixture {
protected:
    void TearDown() override {
        // The achievement table outlives a test, so one that was swapped is read again from the
        // real content; the root has to point there before Init.
        if (replacedTable_) {
            engine::Resources::SetRoot(BRIM_CONTENT_DIR);
            TableManager::AchievementTable.Init();
        }
        HudFixture::TearDown();
    }
    MainUI_MainGameFeature* Bar() {
        MainUI_MainGameFeature* bar = Screen<MainUI_MainGameFeature>();
        bar->ShowAction();
        StepSeconds(0.6);
        return bar;
    }
    MainUI_PlayerMIssion* Missions() {
        MainUI_PlayerMIssion* screen = Screen<MainUI_PlayerMIssion>();
        screen->Show(nullptr, nullptr);
        StepSeconds(0.6);
        return screen;
    }
    // Lists mission ids in the present order of the rows, which changes as missions are claimed.
    static std::vector<std::string> Order(
        const std::vector<engine::ObjRef<ElementPlayerMIssionProgress>>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row->AchievementID);
        return ids;
    }
    // The achievement table replaced by `count` Hunter missions "X_<n>" (content copied aside).
    void ManyMissions(int count) {
        const std::filesystem::path folder =
            engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "hud-missions");
        std::filesystem::create_directories(folder / "GData");
        // Written under the path the table loads from below the resource root, so Init picks it up
        // in place of the real one.
        std::ofstream file(folder / "GData" / "AchievementDataGroup.json");
        file << "{\"dataArray\": [";
        // A comma goes before each record but the first, so the JSON stays valid for a count of 0
        // or 1 too. Type 1 puts them all in the Hunter list.
        for (int i = 0; i < count; ++i)
            file << (i ? "," : "") << "{\"id\": \"X_" << i << "\", \"index\": " << i
                 << ", \"missiontype\": 1, \"condition\": 2, \"conditionsub\": \"0\", \"targetvalue\": 5, "
                    "\"reward\": 100000, \"rewardvalue\": 10, \"prerequisites\": \"\"}";
        file << "]}";
        // Closed first so that the whole text is in the file when Init reads it.
        file.close();
        engine::Resources::SetRoot(folder);
        ASSERT_TRUE(TableManager::AchievementTable.Init());
        // Only the achievement table comes from the copy; whatever loads later finds the real
        // content again.
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        replacedTable_ = true;
    }

private:
    bool replacedTable_ = false;
};

TEST_F(FeatureAndMissionsTest, TheBadgeCountsClaimableMissionsUpToNinetyNine) {
    MainUI_MainGameFeature* bar = Bar();
    EXPECT_FALSE(bar->ObjectFinish->ActiveSelf());
    EXPECT_EQ(bar->TextFinishCount->GetText(), "0");
    SetState("H_001", State::RewardState_Finish);
    EXPECT_TRUE(bar->ObjectFinish->ActiveSelf());
    EXPECT_EQ(bar->TextFinishCount->GetText(), "1");
    bar->Hide();
    SetState("A_001", State::RewardState_Finish);
    EXPECT_EQ(bar->TextFinishCount->GetText(), "2") << "recounted while hidden too";
    SetState("H_001", State::RewardState_GetReward);
    // H_001 is now claimed and no longer counts; A_001 is the one left.
    EXPECT_EQ(bar->FinishCount(), 1);

    ManyMissions(120);
    // These states are written straight into the save, which is why the bar is told by hand
    // afterwards. X_0 to X_97 are claimable, 98 in all, and the other 22 are in progress.
    for (int i = 0; i < 120; ++i)
        SaveDataSystem::Instance().Get_PlayerMissionRewardData("X_" + std::to_string(i)).RewardState =
            i < 98 ? State::RewardState_Finish : State::RewardState_Progress;
    bar->OnPlayerMissionRewardStateChange();
    EXPECT_EQ(bar->TextFinishCount->GetText(), "98");
    // Two more make 100 claimable missions, but the text stops at 99.
    SaveDataSystem::Instance().Get_PlayerMissionRewardData("X_98").RewardState = State::RewardState_Finish;
    SaveDataSystem::Instance().Get_PlayerMissionRewardData("X_99").RewardState = State::RewardState_Finish;
    bar->OnPlayerMissionRewardStateChange();
    EXPECT_EQ(bar->TextFinishCount->GetText(), "99");
}

TEST_F(FeatureAndMissionsTest, TheBadgesCountLiesOnTheBadgeClearOfTheIcon) {
    MainUI_MainGameFeature* bar = Bar();
    for (const char* id : {"H_001", "A_001"}) {
        SetState(id, State::RewardState_Finish);
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                                  static_cast<float>(engine::Platform::ScreenHeight())};
        // The check covers the whole bar; only a fault that names the badge fails this test.
        for (const std::string& fault :
             ShownLayoutCheck::FaultsUnder(bar->GetGameObject(), "MainUI_MainGameFeature", screen))
            EXPECT_EQ(fault.find("ObjectFinish"), std::string::npos) << fault;
    }
}

TEST_F(FeatureAndMissionsTest, TheTreasureButtonThatOpensNothingIsNotShown) {
    MainUI_MainGameFeature* bar = Bar();
    ASSERT_TRUE(bar->ButtonTreasure);
    EXPECT_FALSE(bar->ButtonTreasure->GetGameObject().ActiveInHierarchy());
    // The caption is looked up separately from the button, as a word left alone on the bar would
    // also count as shown.
    const engine::GameObject* caption = bar->GetGameObject().FindChild("ButtonTreasureText");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->ActiveInHierarchy());
    EXPECT_TRUE(bar->ButtonMission->GetGameObject().ActiveInHierarchy());
}

TEST_F(FeatureAndMissionsTest, TheBarsButtonsFollowTheirGates) {
    MainUI_MainGameFeature* bar = Bar();
    // The treasure does nothing; characters open (here the content notice), the island waits.
    bar->ClickTreasure();
    EXPECT_TRUE(island->calls.empty());
    bar->ClickCharacter();
    EXPECT_EQ(island->calls, std::vector<std::string>{"wait"});
    bar->ClickWork();
    bar->ClickMission();
    EXPECT_EQ(island->calls, std::vector<std::string>{"wait"}) << "the island waits: nothing more opens";
    // Once the island is idle the same tap goes through. The log is emptied so that later entries
    // belong to this visit.
    island->idle = true;
    island->calls.clear();
    bar->ClickMission();
    StepSeconds(1.2);
    auto* missions = Station().FindMainUI<MainUI_PlayerMIssion>();
    ASSERT_NE(missions, nullptr);
    EXPECT_TRUE(missions->IsShow());
    missions->ClickBack();
    StepSeconds(0.6);
    EXPECT_EQ(island->calls.back(), "show");
}

TEST_F(FeatureAndMissionsTest, TheLobbyButtonWritesTheSaveAndLeaves) {
    MainUI_MainGameFeature* bar = Bar();
    // The name is changed in memory only; the tap on the lobby button has to save it.
    SaveDataSystem::Instance().Get_PlayerInfoData().NickName = "Before leaving";
    bar->ClickBackMainLobby();
    EXPECT_EQ(island->calls, std::vector<std::string>{"hide ui"});
    LocalSaveDataSystem::Load();
    // Read back by loading the save again, so the name that is compared comes from what was
    // written.
    engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
    ASSERT_TRUE(StepUntil([&] { return loaded.IsCompleted(); }));
    EXPECT_EQ(SaveDataSystem::Instance().Get_PlayerInfoData().NickName, "Before leaving");
}

TEST_F(FeatureAndMissionsTest, FiveListsInTableOrderSortedClaimableInProgressClaimed) {
    MainUI_PlayerMIssion* screen = Missions();
    // Rows is indexed by mission type, 0 to 4, and before a claim each list follows the table.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(Order(screen->Rows[static_cast<size_t>(type)]),
                  TableManager::AchievementTable.GetListID_MissionType(type))
            << type;
    EXPECT_EQ(screen->TextFinishCount->GetText(), "0/2") << "the Hunter count first";

    // H_002 waits on H_001: hidden, counted.
    auto& hunter = screen->Rows[1];
    // These pointers follow the row objects, not the positions: after the claim, first is still
    // H_001 although it then lies at hunter[1].
    ElementPlayerMIssionProgress* first = hunter[0].Get();
    ElementPlayerMIssionProgress* second = hunter[1].Get();
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());

    SetState("H_001", State::RewardState_Finish);
    EXPECT_EQ(screen->TextFinishCount->GetText(), "1/2");
    EXPECT_TRUE(first->ButtonGet->Interactable());
    EXPECT_EQ(first->TextRewardState->GetText(), "Claim");
    EXPECT_TRUE(first->TextFinishTime->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first->SliderProgress->GetGameObject().ActiveSelf());

    first->ClickGet();
    ASSERT_EQ(achievements->claims.size(), 1u);
    EXPECT_EQ(achievements->claims[0].id, "H_001");
    // A Hunter claim carries no progress, which is sent as -1; the Singer claims below send a
    // number.
    EXPECT_EQ(achievements->claims[0].progress, -1);
    EXPECT_FALSE(achievements->claims[0].repeat);
    EXPECT_EQ(first->TextRewardState->GetText(), "Claimed");
    EXPECT_FALSE(first->ButtonGet->Interactable());
    EXPECT_TRUE(second->GetGameObject().ActiveSelf()) << "shown once its prerequisite is claimed";
    EXPECT_EQ(Order(hunter), (std::vector<std::string>{"H_002", "H_001"})) << "the claimed row moves down";
    EXPECT_EQ(hunter[0]->GetGameObject().SiblingIndex() < hunter[1]->GetGameObject().SiblingIndex(), true);

    // A tab shows its type's list and count; the daily list is on tab 4.
    screen->ClickTab(3);
    EXPECT_EQ(screen->TextFinishCount->GetText(), "0/2");
    // Tabs and types are one apart: tab 0 shows type 1 (Hunter), tab 3 type 4 (Singer), and tab 4
    // wraps round to type 0 (daily).
    EXPECT_EQ(screen->ScrollViewMission->Content(), screen->RectTransformContents[4].Get());
    screen->ClickTab(4);
    EXPECT_EQ(screen->ScrollViewMission->Content(), screen->RectTransformContents[0].Get());
}

// The daily tab counts the daily missions, on opening it and while it is open.
TEST_F(FeatureAndMissionsTest, TheDailyTabCountsTheDailyMissions) {
    MainUI_PlayerMIssion* screen = Missions();
    // One Singer mission is done before a tab is opened, so the Singer count differs from the
    // daily and Hunter ones and a stale number would be noticed.
    SetState("S_001", State::RewardState_Finish);
    screen->ClickTab(3);
    EXPECT_EQ(screen->TextFinishCount->GetText(), "1/2") << "the Singer count";
    screen->ClickTab(4);
    EXPECT_EQ(screen->TextFinishCount->GetText(), "0/2") << "nothing daily done";
    // Changed while the daily tab is open: the count must follow without another tap.
    SetState("D_001", State::RewardState_Finish);
    EXPECT_EQ(screen->TextFinishCount->GetText(), "1/2");
    screen->ClickTab(0);
    EXPECT_EQ(screen->TextFinishCount->GetText(), "0/2") << "the Hunter count";
}

TEST_F(FeatureAndMissionsTest, EveryRowShowsItsMissionsNameAndWhatItAsks) {
    MainUI_PlayerMIssion* screen = Missions();
    struct Case {
        int type;
        const char* id;
        const char* name;
    };
    for (const Case c :
         {Case{0, "D_001", "Daily hunt"}, Case{1, "H_001", "Novice hunter"}, Case{4, "S_002", "Flawless"}}) {
        const ElementPlayerMIssionProgress* row = nullptr;
        for (const auto& shown : screen->Rows[static_cast<size_t>(c.type)])
            if (shown->AchievementID == c.id)
                row = shown.Get();
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->TextTitle->GetText(), c.name);
        const AchievementData* data = TableManager::AchievementTable.GetData(c.id);
        // The text has to contain the target value from the table as digits; npos would mean that
        // it is missing.
        EXPECT_NE(row->TextContent->GetText().find(std::to_string(data->Targetvalue)), std::string::npos)
            << row->TextContent->GetText();
    }
}

// A claim button's word stands beside its state's picture (an hourglass, a gift, a tick), not over it.
TEST_F(FeatureAndMissionsTest, TheClaimButtonsWordStandsBesideItsPicture) {
    MainUI_PlayerMIssion* screen = Missions();
    ElementPlayerMIssionProgress* row = screen->Rows[1][0].Get();
    ASSERT_NE(row, nullptr);
    // Gives the edges as smallest x, smallest y, largest x, largest y over the corners. The start
    // values are inside out, so the first corner replaces all of them.
    auto box = [](const engine::RectTransform& rect) {
        std::array<float, 4> edges{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& corner : rect.WorldCorners()) {
            edges[0] = std::min(edges[0], corner.x);
            edges[1] = std::min(edges[1], corner.y);
            edges[2] = std::max(edges[2], corner.x);
            edges[3] = std::max(edges[3], corner.y);
        }
        return edges;
    };
    const auto word = box(row->TextRewardState->GetRectTransform());
    const auto picture = box(row->ImageGet->GetRectTransform());
    // Two boxes are apart if one ends before the other begins in either direction. A word from x
    // 60 to 100 and a picture from 20 to 60 pass, as 60 >= 60: touching is allowed.
    const bool apart =
        word[0] >= picture[2] || picture[0] >= word[2] || word[1] >= picture[3] || picture[1] >= word[3];
    EXPECT_TRUE(apart) << "\"" << row->TextRewardState->GetText() << "\" lies over the state's picture";
    const auto button = box(*row->ButtonGet->GetGameObject().GetRectTransform());
    EXPECT_GE(word[0], button[0]);
    EXPECT_LE(word[2], button[2]) << "both on the button";
}

TEST_F(FeatureAndMissionsTest, ASingerClaimSendsTheProgressReadAtTheTapAndRepeatsWithIt) {
    // S_001 counts the charts ranked S.
    SaveDataSystem::Instance().Set_PlayerMissionProgress(10, "1", 12);
    MainUI_PlayerMIssion* screen = Missions();
    ElementPlayerMIssionProgress* singer = screen->Rows[4][0].Get();
    EXPECT_EQ(singer->TextProgress->GetText(), "12/3") << "progress past the target is printed as it is";
    SetState("S_001", State::RewardState_Finish);
    achievements->result = ServerAPIResult::Fail(408, "Server Timeout");
    singer->ClickGet();
    // Progress moves on to 14 between the tap and the repeat. The repeated claim must still send
    // the 12 read at the tap, which is checked further down.
    SaveDataSystem::Instance().Set_PlayerMissionProgress(10, "1", 14);
    ASSERT_EQ(failures->calls.size(), 1u);
    EXPECT_EQ(failures->calls[0].code, 408);
    EXPECT_EQ(singer->TextRewardState->GetText(), "Claim") << "the row stays as it was";
    achievements->result = ServerAPIResult::Success();
    failures->calls[0].repeat();
    ASSERT_EQ(achievements->claims.size(), 2u);
    EXPECT_EQ(achievements->claims[1].progress, 12);
    EXPECT_TRUE(achievements->claims[1].repeat);
    EXPECT_EQ(singer->TextRewardState->GetText(), "Claimed");

    // Giving up leaves the island.
    SetState("S_002", State::RewardState_Finish);
    achievements->result = ServerAPIResult::Fail(0, "broken");
    // The row is found by id, because S_001 has been claimed and rows change places on a claim.
    for (const auto& row : screen->Rows[4]) {
        if (row->AchievementID == "S_002")
            row->ClickGet();
    }
    ASSERT_EQ(failures->calls.size(), 2u);
    failures->calls[1].continuation();
    EXPECT_EQ(island->calls.back(), "lobby");
    // A row that is not claimable does nothing.
    const size_t claims = achievements->claims.size();
    screen->Rows[0][0]->ClickGet();
    EXPECT_EQ(achievements->claims.size(), claims);
}

// A second tap on the claim while the first claim's reply is on its way sends nothing (a second claim
// would be refused as already claimed); once answered, the row is claimed.
TEST_F(FeatureAndMissionsTest, ATapWhileTheClaimIsOnItsWaySendsNoSecondClaim) {
    MainUI_PlayerMIssion* screen = Missions();
    ElementPlayerMIssionProgress* row = screen->Rows[0][0].Get();
    SetState(row->AchievementID, State::RewardState_Finish);
    // With a reply source set, a claim stays unanswered until SetResult is called, which holds the
    // row in the waiting state.
    achievements->reply = std::make_shared<engine::TaskCompletionSource<bool>>();
    row->ClickGet();
    // Tapped again in the same frame and once more two frames later, so the block must last as
    // long as the answer is out.
    row->ClickGet();
    StepFrames(2);
    row->ClickGet();
    EXPECT_EQ(achievements->claims.size(), 1u);
    achievements->reply->SetResult(true);
    // Frames are stepped so that the code waiting for the reply can run on and mark the row.
    StepFrames(2);
    EXPECT_EQ(achievements->claims.size(), 1u);
    EXPECT_EQ(row->TextRewardState->GetText(), "Claimed");
    EXPECT_TRUE(failures->calls.empty());
}

TEST_F(FeatureAndMissionsTest, ThreeHundredRowsAreBuiltWithoutAFrameEach) {
    // The table is swapped before the screen is made, as its rows are built from the table then.
    ManyMissions(300);
    auto made = Station().CallMainUI<MainUI_PlayerMIssion>();
    // No frame has been stepped since the call, so a build that waits a frame between rows would
    // still be unfinished here.
    EXPECT_TRUE(made.IsCompleted());
    MainUI_PlayerMIssion* screen = Await(made);
    EXPECT_EQ(screen->Rows[1].size(), 300u);
}

TEST_F(FeatureAndMissionsTest, TheStorageCounterStaysTransparentAndItsArrivalShowsTheFill) {
    MainUI_StorageInfo* storage = Screen<MainUI_StorageInfo>();
    storage->Show();
    // Show alone leaves it transparent, at once and after half a second; an arrival is what makes
    // it visible.
    EXPECT_FLOAT_EQ(storage->Root()->Alpha(), 0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(storage->Root()->Alpha(), 0.0f);
    // The developer key W starts the display in development builds only.
    PressKey(engine::KeyCode::W);
    StepFrame();
    // Outside development builds the key must do nothing, and the test ends here because no
    // display follows.
    if constexpr (!engine::DevelopmentBuild) {
        EXPECT_FLOAT_EQ(storage->Root()->Alpha(), 0.0f);
        return;
    }
    const int map = MapManager::NowMapID();
    EXPECT_EQ(storage->TextStorageCount->GetText(), std::to_string(ItemManager::GetStorageNowCount(map)) +
                                                        "/" +
                                                        std::to_string(ItemManager::GetStorageMaxCount(map)));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(storage->Root()->Alpha(), 1.0f);
    // About 1.6 s after the start, counting 0.6 + 1.0, the fade has just begun. The margin accepts
    // 0.55 and above, as the exact value hangs on the frame steps.
    StepSeconds(1.0);
    EXPECT_NEAR(storage->Root()->Alpha(), 0.8f, 0.25f) << "fading out from 1.5 s";
    StepSeconds(0.6);
    // About 2.2 s in, the fade is over.
    EXPECT_FLOAT_EQ(storage->Root()->Alpha(), 0.0f);
    EXPECT_EQ(PoolSystem::IdleCount(PoolSystem::Key(eBundle::ElementUI, "ElementFlyItem")), 1u)
        << "the icon went back to the pool";
}

}  // namespace
}  // namespace screens_test
