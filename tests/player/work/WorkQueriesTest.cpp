/*
 * Tests the read side of a character's work: type, rate, time left, finish test, texts, background
 * ID, and the progress record filled in after a song. Working writes a work and its mission to the
 * save, tests adjust the saved mission through the returned reference, and the queries then read
 * it. Most queries are asked for character -1, which resolves to the current character set in
 * SetUp. Timed works are measured by their end time, festivals and mission points by progress over
 * their number of points.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "player/work/CharacterWorkManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class WorkQueriesTest : public PlayerFixture {
protected:
    static constexpr int Hero = 12;

    void SetUp() override {
        PlayerFixture::SetUp();
        CharacterWorkManager::SetCharacterID(Hero);
    }
    // Writes a new work and mission each time, so values set by an earlier case don't carry over.
    // The number of points is the divisor of the progress rate. Returning the saved mission, not
    // the local one, is what makes later assignments visible to the queries.
    static MissionValueStateData& Working(eWorkType type, int points = 0) {
        WorkValueStateData work(Hero);
        work.WorkType = type;
        work.MapID = Map;
        work.PlaceID = 3;
        work.MissionID = "Mission_w";
        Save().Set_WorkValueStateData(Hero, work);
        MissionValueStateData mission("Mission_w");
        mission.MapID = Map;
        mission.PointDatas.resize(static_cast<size_t>(points));
        Save().Set_MissionValueStateData(Map, "Mission_w", mission);
        return Save().Get_MissionValueStateData(Map, "Mission_w");
    }
};

TEST_F(WorkQueriesTest, ACharacterWithoutAWorkReadsAsNone) {
    // Compared at the end, since a lookup of a missing character could otherwise add an empty
    // entry to the save unnoticed.
    const std::string before = Snapshot();
    EXPECT_EQ(CharacterWorkManager::Get_WorkType(-1), eWorkType::None);
    EXPECT_EQ(CharacterWorkManager::Get_MissionMode(-1), -1);
    EXPECT_EQ(CharacterWorkManager::Get_WorkMaxValue(-1), 0);
    EXPECT_EQ(CharacterWorkManager::Get_WorkNeedTime(-1), 0);
    EXPECT_FLOAT_EQ(CharacterWorkManager::Get_WorkRate(-1), 0.0f);
    EXPECT_FLOAT_EQ(CharacterWorkManager::Get_PreWorkRate(300, -1), 0.0f);
    EXPECT_FALSE(CharacterWorkManager::IsCharacterWorkFinish(-1));
    EXPECT_EQ(CharacterWorkManager::Get_WorkTargetName(-1), "");
    EXPECT_EQ(CharacterWorkManager::Get_WorkingInfo(-1), "");
    EXPECT_EQ(CharacterWorkManager::Get_WorkBgID(-1), "0_0");
    EXPECT_TRUE(CharacterWorkManager::Get_SearchPointWorkingDatas(-1).empty());
    EXPECT_EQ(Snapshot(), before) << "the queries write nothing";
}

TEST_F(WorkQueriesTest, RatesAndTheFinishTestByKind) {
    struct Case {
        eWorkType type;
        int points;
        int progress;
        int tasksFinish;
        int totalSec;
        double secondsLeft;
        float rate;
        bool finished;
    };
    // Progress kinds divide progress by points, 2 / 4 = 0.5, but finish by TasksFinish: a mission
    // at 4 of 4 with 0 isn't finished, while a festival at 1 of 4 with -1 is. Timed kinds use
    // (total - left) / total, so 900 of 1800 left gives 0.5. The result is held between 0 and 1: 5
    // seconds past the end gives 1, and 3600 left gives 0 instead of -1. A total of 0 counts as
    // done, even with 100 seconds left.
    const Case cases[] = {
        {eWorkType::MissionPoint, 4, 2, 0, 0, 0, 0.5f, false},
        {eWorkType::MissionPoint, 4, 4, 0, 0, 0, 1.0f, false},
        {eWorkType::Festival, 4, 1, -1, 0, 0, 0.25f, true},
        {eWorkType::HuntArea, 0, 0, 0, 1800, 900, 0.5f, false},
        {eWorkType::HuntArea, 0, 0, 0, 1800, -5, 1.0f, true},
        {eWorkType::HuntArea, 0, 0, 0, 0, 100, 1.0f, true},
        {eWorkType::HuntArea, 0, 0, 0, 1800, 3600, 0.0f, false},
    };
    for (const Case& c : cases) {
        // Fetched anew in each case because Working has just replaced the saved mission.
        MissionValueStateData& mission = Working(c.type, c.points);
        mission.Progress = c.progress;
        mission.TasksFinish = c.tasksFinish;
        mission.TotalSec = c.totalSec;
        mission.EndTime = Now().AddSeconds(c.secondsLeft);
        EXPECT_FLOAT_EQ(CharacterWorkManager::Get_WorkRate(-1), c.rate) << static_cast<int>(c.type);
        EXPECT_EQ(CharacterWorkManager::IsCharacterWorkFinish(-1), c.finished) << static_cast<int>(c.type);
    }
    MissionValueStateData& hunt = Working(eWorkType::HuntArea);
    hunt.TotalSec = 1800;
    hunt.EndTime = Now().AddSeconds(-5);
    EXPECT_EQ(CharacterWorkManager::Get_WorkNeedTime(Hero), -5) << "negative once passed";
    hunt.EndTime = Now().AddSeconds(900);
    // The rate as it would be after a push of 450 seconds: 450 of the 900 remain, and (1800 - 450)
    // / 1800 = 0.75.
    EXPECT_FLOAT_EQ(CharacterWorkManager::Get_PreWorkRate(450, Hero), 0.75f);
}

TEST_F(WorkQueriesTest, TheProgressRecordOfAFestivalAfterAChallenge) {
    struct Case {
        int isClear;
        int pushValue;
        int preProgress;
        int finished;
        float preRate;
    };
    // The festival stands at 3 of 4. A won challenge adds one, giving 4 / 4 = 1.0; a lost or
    // absent one adds nothing and leaves 3 / 4 = 0.75. The finish mark simply repeats the outcome,
    // so a loss gives -1.
    const Case cases[] = {{1, 1, 4, 1, 1.0f}, {-1, 0, 3, -1, 0.75f}, {0, 0, 3, 0, 0.75f}};
    for (const Case& c : cases) {
        Working(eWorkType::Festival, 4).Progress = 3;
        MissionProgressLocalData data;
        CharacterWorkManager::MissionLocalDataSet(data, -1, 0, c.isClear, false);
        // The record keeps the -1 it was given, although its values come from the current
        // character.
        EXPECT_EQ(data.CharID, -1);
        EXPECT_EQ(data.MissionMode, 1);
        EXPECT_EQ(data.PushValue, c.pushValue) << c.isClear;
        EXPECT_EQ(data.PreProgress, c.preProgress) << c.isClear;
        EXPECT_EQ(data.GameTasksFinish, c.finished) << c.isClear;
        EXPECT_FLOAT_EQ(data.PreWorkRate, c.preRate) << c.isClear;
        EXPECT_EQ(data.ChallengeClear, c.isClear);
    }
}

TEST_F(WorkQueriesTest, TheProgressRecordOfAHuntAfterAPush) {
    struct Case {
        int push;
        int preNeed;
    };
    // With 600 seconds left, a push of 200 leaves 400. A push of 900 stops at 0 instead of going
    // to -300, and a negative push is ignored instead of adding time.
    const Case cases[] = {{900, 0}, {-100, 600}, {200, 400}};
    for (const Case& c : cases) {
        MissionValueStateData& hunt = Working(eWorkType::HuntArea, 2);
        hunt.TotalSec = 1800;
        hunt.EndTime = Now().AddSeconds(600);
        MissionProgressLocalData data;
        CharacterWorkManager::MissionLocalDataSet(data, Hero, c.push, 0, false);
        EXPECT_EQ(data.WorkNeedTime, 600);
        EXPECT_EQ(data.PreWorkNeedTime, c.preNeed) << c.push;
        // One entry for each of the two points given to Working.
        EXPECT_EQ(data.HuntPoint.size(), 2u);
        EXPECT_EQ(data.WorkBgID, "0_0") << "no layout: area 0";
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "WorkType:HuntArea"));
}

TEST_F(WorkQueriesTest, TargetNamesAndStatusLinesAreLocalisedTexts) {
    Working(eWorkType::HuntArea);
    const std::string hunting = LocalizationManager::GetTranslation("UI", "HuntingGround");
    EXPECT_EQ(CharacterWorkManager::Get_WorkTargetName(-1), hunting);
    // Without this check the comparison above would also pass if both sides were just the
    // untranslated key.
    EXPECT_NE(hunting, "HuntingGround") << "the string tables hold the name";
    EXPECT_EQ(hunting.find("OO"), std::string::npos);
    EXPECT_EQ(CharacterWorkManager::Get_WorkingInfo(-1),
              LocalizationManager::GetTranslation("UI", "Hunting"));
    Working(eWorkType::MissionPoint);
    EXPECT_EQ(CharacterWorkManager::Get_WorkingInfo(-1),
              LocalizationManager::GetTranslation("UI", "WorkState_Mission"))
        << "a mission point is a mission, not a hunt";

    // A song-challenge mission is titled as its start popup: an activity task by its window, a game
    // task and a mission point as a challenge event.
    ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
    const std::string challenge = LocalizationManager::GetTranslation("MainGame", "ChallengeEvent");
    const std::pair<const char*, std::string> titles[] = {
        {"Mission_w", challenge},
        {"GT_0_1", challenge},
        {"AT_0_1", LocalizationManager::GetTranslation("UI", "DeadlineMission")},
        {"AT_0_2", LocalizationManager::GetTranslation("UI", "LimitedMission")},
    };
    for (const auto& [mission, title] : titles) {
        Working(eWorkType::MissionPoint);
        // Just the work's mission ID changes; the saved mission stays under Mission_w. The title
        // therefore has to follow from the ID, which is why Get_ChallengeTitle, given nothing
        // else, must agree.
        Save().Get_WorkValueStateData(Hero).MissionID = mission;
        EXPECT_EQ(CharacterWorkManager::Get_WorkTargetName(-1), title) << mission;
        EXPECT_EQ(CharacterWorkManager::Get_ChallengeTitle(mission), title) << mission;
    }
    EXPECT_NE(challenge, hunting);

    // The site number matches the PlaceID that Working stores, which ties the upgrade work to this
    // building.
    AddSite(3, BuildingSetting::Type_Storage, 2);
    Working(eWorkType::BuildingUpgrade);
    // Level 0 reads as fixing, a higher level as upgrading. The line may hold more than that word,
    // so the test searches in it instead of comparing the whole.
    Save().Get_BuildingValueStateData(Map, 3).Level = 0;
    const std::string fixing = CharacterWorkManager::Get_WorkingInfo(-1);
    EXPECT_NE(fixing.find(LocalizationManager::GetTranslation("UI", "Fixing")), std::string::npos) << fixing;
    Save().Get_BuildingValueStateData(Map, 3).Level = 3;
    const std::string upgrading = CharacterWorkManager::Get_WorkingInfo(-1);
    EXPECT_NE(upgrading.find(LocalizationManager::GetTranslation("UI", "Upgrading")), std::string::npos)
        << upgrading;
    EXPECT_EQ(CharacterWorkManager::Get_WorkBgID(-1), "0_2");

    Working(eWorkType::AreaExplore);
    EXPECT_EQ(CharacterWorkManager::Get_WorkTargetName(-1),
              LocalizationManager::GetTranslation("UI", "NewArea"));
    // Same place as the upgrade above, but another background: the ID depends on the kind of work
    // too.
    EXPECT_EQ(CharacterWorkManager::Get_WorkBgID(-1), "0_3");
}

TEST_F(WorkQueriesTest, TheCurrentCharacterSurvivesAsTheNextSongsCharacter) {
    CharacterWorkManager::SetCharacterID(5);
    // -1 is replaced by the current character, while an explicit ID passes through unchanged.
    EXPECT_EQ(CharacterWorkManager::Resolve(-1), 5);
    EXPECT_EQ(CharacterWorkManager::Resolve(7), 7);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "SetCharID:5"));
    EXPECT_EQ(PreferenceSystem::LastCharID(), 5) << "kept for the next start";
}

}  // namespace
}  // namespace player_test
