/*
 * Follows the numbered main progress through the opening steps: what moves it on, what an island
 * entry shows, and which features each number opens. StartAt writes the number straight into the
 * profile, while the profile's own steps go through Dialogue, which records the target and writes
 * it back. Tests can therefore check both the number and the requests. Popups stay open until
 * closed, which makes the order of notice, tutorial and callback visible. Most steps need a
 * reachable network and a signed-in user only for island entry and the lobby start, where the
 * refusals are tested.
 */
#include <gtest/gtest.h>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "tests/data/profile/FakeProfileServices.h"
#include "tests/data/profile/ProfileFixture.h"

namespace profile_test {
namespace {

class MainProgressTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        services.Install();
        LocalSaveDataSystem::initialization();
        // Island entry and the lobby start do nothing for a signed-out player, so tests begin
        // signed in and sign out themselves where the refusal matters.
        api_->SignIn();
    }
    // Bypasses the dialogue manager, so no target is recorded and a test counts only the moves it
    // causes.
    void StartAt(int progress) { LocalSaveDataSystem::PlayerInfoData().MainProgress = progress; }
    int Progress() { return LocalSaveDataSystem::MainProgress(); }

    FakeProfileServices services;
};

// One starting number and where each kind of finished work leaves it; a result equal to from means
// no move. From 3, a mission point leads to 4 but a hunting area stays at 3.
struct BuildingStep {
    int from;
    int afterBuilding;
    int afterHunt;
};

class BuildingStepTest : public MainProgressTest, public ::testing::WithParamInterface<BuildingStep> {};

TEST_P(BuildingStepTest, FinishedWorksAdvanceOnlyFromTheirSteps) {
    const BuildingStep step = GetParam();
    StartAt(step.from);
    LocalSaveDataSystem::MissionPointFinishEvent();
    EXPECT_EQ(Progress(), step.afterBuilding) << "mission point from " << step.from;

    // The mission point may have moved the number, so it is put back before the hunt is tried.
    StartAt(step.from);
    LocalSaveDataSystem::HuntAreaFinishEvent();
    EXPECT_EQ(Progress(), step.afterHunt) << "hunting area from " << step.from;
}

// Both works move on from 1, 5, 7, 9 and 998, only the mission point moves on from 3, and neither
// does from 0, 2 or 11.
INSTANTIATE_TEST_SUITE_P(Steps, BuildingStepTest,
                         ::testing::Values(BuildingStep{1, 2, 2}, BuildingStep{2, 2, 2},
                                           BuildingStep{3, 4, 3}, BuildingStep{5, 6, 6},
                                           BuildingStep{7, 8, 8}, BuildingStep{9, 10, 10},
                                           BuildingStep{11, 11, 11}, BuildingStep{998, 999, 999},
                                           BuildingStep{0, 0, 0}));

TEST_F(MainProgressTest, ProgressGoesThroughTheDialogueManagerOnly) {
    StartAt(1);
    LocalSaveDataSystem::PushProgressBuilding();
    // A target recorded here shows that the profile asked the dialogue manager for the move
    // instead of raising its own number.
    EXPECT_EQ(services.dialogue->targets, (std::vector<int>{2}));
    EXPECT_FALSE(services.dialogue->repeatApi);
}

TEST_F(MainProgressTest, AGameTaskAdvancesOnlyTheFirstStep) {
    StartAt(1);
    LocalSaveDataSystem::PushProgressGameTasks();
    EXPECT_EQ(Progress(), 2);
    LocalSaveDataSystem::PushProgressGameTasks();
    EXPECT_EQ(Progress(), 2);
    // The second call finds progress 2 and asks for nothing, so there is no repeated request for
    // the same number.
    EXPECT_EQ(services.dialogue->targets.size(), 1u);
}

// One island entry: the number before and after, the notice if there is one, and the tutorial's
// id. From 2 the number becomes 3, notice "MTip2" opens, and tutorial 1 follows once it is closed.
struct MapStep {
    int from;
    int to;
    const char* notice;  // null: none
    int tutorial;
};

class MapStepTest : public MainProgressTest, public ::testing::WithParamInterface<MapStep> {};

TEST_P(MapStepTest, IslandEntryShowsTheNoticeThenTheTutorialThenCallsBack) {
    const MapStep step = GetParam();
    StartAt(step.from);
    int calledBack = 0;
    LocalSaveDataSystem::MainProgressNextMap([&] { ++calledBack; });

    EXPECT_EQ(Progress(), step.to) << "the progress is set first";
    // The log names the step being left, so an entry from 2 logs "MainProgress2" although the
    // number is already 3.
    EXPECT_TRUE(Log().Contains("MainProgress" + std::to_string(step.from)));
    if (step.notice != nullptr) {
        EXPECT_EQ(services.popups->notices, (std::vector<std::string>{step.notice}));
        EXPECT_EQ(services.noticeSounds, 1);
        EXPECT_TRUE(services.popups->tutorials.empty()) << "the tutorial waits for the notice";
        // Closing the notice runs its callback, which opens the tutorial and puts the next
        // callback into the same slot.
        ASSERT_TRUE(services.popups->Close());
    } else {
        EXPECT_TRUE(services.popups->notices.empty());
        EXPECT_EQ(services.noticeSounds, 0);
    }
    EXPECT_EQ(services.popups->tutorials, (std::vector<int>{step.tutorial}));
    EXPECT_EQ(calledBack, 0) << "the callback waits for the tutorial";
    ASSERT_TRUE(services.popups->Close());
    EXPECT_EQ(calledBack, 1);
}

// The step from 999 has no notice, so its tutorial opens at once.
INSTANTIATE_TEST_SUITE_P(Steps, MapStepTest,
                         ::testing::Values(MapStep{2, 3, "MTip2", 1}, MapStep{4, 5, "MTip3", 3},
                                           MapStep{6, 7, "MTip4", 4}, MapStep{8, 9, "MTip5", 7},
                                           MapStep{10, 11, "MTip6", 2}, MapStep{999, 1000, nullptr, 7}));

TEST_F(MainProgressTest, IslandEntryOnOtherStepsCallsBackAtOnceWithoutChange) {
    // From 1 and 3 only finished work leads on, 0 is left through the lobby start, and 11 has no
    // next step.
    for (int progress : {0, 1, 3, 11}) {
        StartAt(progress);
        int calledBack = 0;
        LocalSaveDataSystem::MainProgressNextMap([&] { ++calledBack; });
        EXPECT_EQ(calledBack, 1) << progress;
        EXPECT_EQ(Progress(), progress);
    }
    EXPECT_TRUE(services.popups->notices.empty());
    EXPECT_TRUE(services.popups->tutorials.empty());
}

TEST_F(MainProgressTest, OfflineOrSignedOutNothingChangesAndTheCallbackRunsAtOnce) {
    // An entry from 2 would normally lead to 3, so an unchanged number shows that the call was
    // refused.
    StartAt(2);
    services.network->reachable = false;
    int calledBack = 0;
    LocalSaveDataSystem::MainProgressNextMap([&] { ++calledBack; });
    EXPECT_EQ(calledBack, 1);

    services.network->reachable = true;
    api_->SignOut();
    LocalSaveDataSystem::MainProgressNextMap([&] { ++calledBack; });
    // The count runs on from the offline call, so 2 means one callback for each refusal.
    EXPECT_EQ(calledBack, 2);
    EXPECT_EQ(Progress(), 2);
    EXPECT_FALSE(Log().Contains("MainProgress2"));
}

TEST_F(MainProgressTest, LobbyStartPlaysTheFirstDialogueOnlyWithExplorationOpen) {
    // Just under the border: 0.29 is refused, while 0.3 below is enough to play the dialogue. The
    // refusal still answers the callback, with false.
    services.songs->rating = 0.29f;
    std::vector<bool> answers;
    auto lowRating =
        LocalSaveDataSystem::MainProgressNextLobby([&](bool played) { answers.push_back(played); });
    ASSERT_TRUE(lowRating.IsSucceeded());
    EXPECT_FALSE(lowRating.Result());
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(services.popups->dialogues.empty());
    EXPECT_EQ(Progress(), 0);

    services.songs->rating = 0.3f;
    auto played = LocalSaveDataSystem::MainProgressNextLobby([&](bool result) { answers.push_back(result); });
    // No frame is stepped before this check: the task finishes while the dialogue is still open,
    // and only the callback waits for it to close.
    ASSERT_TRUE(played.IsSucceeded());
    EXPECT_TRUE(played.Result());
    EXPECT_EQ(Progress(), 1);
    // The bare id shows that the dialogue was asked for neither as a test nor as a review.
    EXPECT_EQ(services.popups->dialogues, (std::vector<std::string>{"M0_2_0"}));
    EXPECT_EQ(answers.size(), 1u) << "the callback waits for the dialogue";
    ASSERT_TRUE(services.popups->Close());
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(MainProgressTest, LobbyStartAnswersFalseOfflineSignedOutOrPastTheFirstStep) {
    // High enough to open exploration, so each refusal below can only come from the reason it
    // names.
    services.songs->rating = 1.0f;
    auto expectRefused = [&](const char* why) {
        // Starts as true, so the check passes only if the callback really ran with false.
        bool answered = true;
        auto task = LocalSaveDataSystem::MainProgressNextLobby([&](bool played) { answered = played; });
        EXPECT_FALSE(task.Result()) << why;
        EXPECT_FALSE(answered) << why;
    };
    services.network->reachable = false;
    expectRefused("offline");
    services.network->reachable = true;
    api_->SignOut();
    expectRefused("signed out");
    // Signed in again, so that the progress is the only reason left.
    api_->SignIn();
    StartAt(2);
    expectRefused("past the first step");
    EXPECT_TRUE(services.popups->dialogues.empty());
    EXPECT_TRUE(services.dialogue->targets.empty());
}

// One progress number and whether each gate is open at it; the gates with no field here are
// checked directly in the test.
struct GateCase {
    int progress;
    bool gameTasks, missionPoint, campfire, exploreAreas, farmland, mapEventPointRandom, house;
};

class FeatureGateTest : public MainProgressTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FeatureGateTest, GatesOpenWithTheMainProgress) {
    const GateCase c = GetParam();
    StartAt(c.progress);
    EXPECT_EQ(LocalSaveDataSystem::Enable_GameTasks(), c.gameTasks);
    EXPECT_EQ(LocalSaveDataSystem::Enable_MissionPoint(), c.missionPoint);
    EXPECT_EQ(LocalSaveDataSystem::Enable_BuildingCampfire(), c.campfire);
    EXPECT_EQ(LocalSaveDataSystem::Enable_ExploreAreas(), c.exploreAreas);
    EXPECT_EQ(LocalSaveDataSystem::Enable_BuildingFarmland(), c.farmland);
    EXPECT_EQ(LocalSaveDataSystem::Enable_MapEventPointRandom(), c.mapEventPointRandom);
    EXPECT_EQ(LocalSaveDataSystem::Enable_BuildingHouse(), c.house);
    // Exploration opens at 1, right after the lobby's first dialogue. The three gates below stay
    // closed at each listed number, and the store is open even at 0.
    EXPECT_EQ(LocalSaveDataSystem::Enable_Exploration(), c.progress > 0);
    EXPECT_FALSE(LocalSaveDataSystem::Enable_DramaPointRandom());
    EXPECT_FALSE(LocalSaveDataSystem::Enable_BuildingLookout());
    EXPECT_FALSE(LocalSaveDataSystem::Enable_BuildingInstitute());
    EXPECT_TRUE(LocalSaveDataSystem::Enable_Store());
}

// What the notice of a thing not open yet names as the next step is what the step rules move on by.
TEST_F(MainProgressTest, TheNextStepNamedIsWhatMovesTheProgressOn) {
    struct Case {
        int progress;
        const char* key;  // null: no step left
    };
    const Case cases[] = {{0, "MNext_Return"},  {1, "MNext_Hunt"}, {2, "MNext_Return"}, {3, "MNext_GameTask"},
                          {4, "MNext_Return"},  {5, "MNext_Work"}, {6, "MNext_Return"}, {9, "MNext_Work"},
                          {10, "MNext_Return"}, {11, nullptr},     {998, "MNext_Work"}, {1000, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        StartAt(c.progress);
        const char* key = LocalSaveDataSystem::NextStepKey();
        // Settles first whether there is a key, since building a std::string from a null pointer
        // is undefined.
        ASSERT_EQ(key == nullptr, c.key == nullptr);
        if (key == nullptr)
            continue;
        EXPECT_STREQ(key, c.key);
        const std::string named = key;
        if (named == "MNext_Hunt" || named == "MNext_Work") {
            // Hunts move on from each case with these keys: 1, 5, 9 and 998. This ties the key to
            // the same rules that BuildingStepTest checks.
            LocalSaveDataSystem::HuntAreaFinishEvent();
            EXPECT_EQ(Progress(), c.progress + 1) << "a finished hunt moves it on";
        } else if (named == "MNext_GameTask") {
            // Progress 3 is the exception where a hunt does not count; the mission point then
            // takes it to 4.
            LocalSaveDataSystem::HuntAreaFinishEvent();
            EXPECT_EQ(Progress(), c.progress) << "a hunt does not count here";
            LocalSaveDataSystem::MissionPointFinishEvent();
            EXPECT_EQ(Progress(), c.progress + 1);
        } else if (c.progress > 0) {
            // Progress 0 does not come here, because it is left through the lobby and not by
            // entering an island. A null callback is accepted.
            LocalSaveDataSystem::MainProgressNextMap(nullptr);
            EXPECT_EQ(Progress(), c.progress + 1) << "entering the island moves it on";
            // Closes the notice and then the tutorial it opens, so no popup is left over for the
            // next case.
            while (services.popups->Close()) {
            }
        }
    }
}

// At the first step, with a character already hunting, the step named is finishing that hunt, not
// starting one; another kind of work does not count.
TEST_F(MainProgressTest, AtTheFirstStepAHuntUnderWayIsNamedInsteadOfANewOne) {
    StartAt(1);
    SaveDataSystem& save = SaveDataSystem::Instance();
    EXPECT_STREQ(LocalSaveDataSystem::NextStepKey(), "MNext_Hunt");
    WorkValueStateData exploring(1);
    // A different kind of work comes first, to show that the key depends on the type and not on
    // work merely being there.
    exploring.WorkType = eWorkType::AreaExplore;
    save.Set_WorkValueStateData(1, exploring);
    EXPECT_STREQ(LocalSaveDataSystem::NextStepKey(), "MNext_Hunt");
    WorkValueStateData hunting(0);
    hunting.WorkType = eWorkType::HuntArea;
    save.Set_WorkValueStateData(0, hunting);
    EXPECT_STREQ(LocalSaveDataSystem::NextStepKey(), "MNext_HuntUnderWay");
    // The hunt is still stored, yet from 5 the key is the general one: a hunt under way changes
    // the wording only at step 1.
    StartAt(5);
    EXPECT_STREQ(LocalSaveDataSystem::NextStepKey(), "MNext_Work") << "later steps name any work";
    StartAt(1);
    // The key follows the work stored at the moment of the call. With the hunt gone, the exploring
    // entry that remains does not count.
    save.Remove_WorkValueStateData(0);
    EXPECT_STREQ(LocalSaveDataSystem::NextStepKey(), "MNext_Hunt");
}

// Game tasks open at 2, mission points and the campfire at 4, explore areas by 6, farmland by 8,
// random map events by 9 and the house by 10. Rows 1 and 3 show that nothing opens a step early,
// and no gate closes again in a later row.
INSTANTIATE_TEST_SUITE_P(Progress, FeatureGateTest,
                         ::testing::Values(GateCase{0, false, false, false, false, false, false, false},
                                           GateCase{1, false, false, false, false, false, false, false},
                                           GateCase{2, true, false, false, false, false, false, false},
                                           GateCase{3, true, false, false, false, false, false, false},
                                           GateCase{4, true, true, true, false, false, false, false},
                                           GateCase{6, true, true, true, true, false, false, false},
                                           GateCase{8, true, true, true, true, true, false, false},
                                           GateCase{9, true, true, true, true, true, true, false},
                                           GateCase{10, true, true, true, true, true, true, true}));

}  // namespace
}  // namespace profile_test
