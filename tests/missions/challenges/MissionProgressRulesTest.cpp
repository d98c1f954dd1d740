// The mission progress view: its derived values, the special point attached and shown (only between 40
// and 95 per cent of the route, 89 draws in 100), and the rewards collected so far of time-based and
// progress-based works.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Random.h"
#include "missions/challenges/MissionProgressRules.h"
#include "missions/points/MissionPointSystem.h"
#include "rhythm/MGSysteam.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

constexpr int RarePoint = 990001;     // rarity 9
constexpr int PlainPoint = 990002;    // rarity -1
constexpr int MissingPoint = 990003;  // not in the table

std::vector<ItemValueStateData> Items(std::vector<std::pair<int, int>> stacks) {
    std::vector<ItemValueStateData> items;
    for (const auto& [id, count] : stacks)
        items.emplace_back(id, count);
    return items;
}

class MissionProgressRulesTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // MissingPoint gets no row on purpose; the tests use it for a point the table cannot
        // resolve.
        for (const auto& [id, rare] : std::vector<std::pair<int, int>>{{RarePoint, 9}, {PlainPoint, -1}}) {
            SearchPointData row;
            row.Id = id;
            row.Rare = rare;
            PutRow(TableManager::SearchPointTable, id, row);
        }
        // TimePush is one of the modes in which SPPointSet draws the shown state again. The fixed
        // seed makes the sampled counts further down repeat from run to run.
        MGSysteam::TasksMode = GameTasksMode::TimePush;
        engine::Random::InitState(5);
    }
    void TearDown() override {
        // The fixed roll and the task mode are static, so without these resets they would carry
        // over into tests of other fixtures.
        MissionProgressRules::SetShowRollForTests(std::nullopt);
        MGSysteam::TasksMode = GameTasksMode::None;
        MissionsFixture::TearDown();
    }

    // A work of `points` search points, point i paying {200000 + i, 1}, with a challenge each.
    static MissionProgressLocalData Work(int mode, int points) {
        MissionProgressLocalData data;
        data.MissionMode = mode;
        for (int i = 0; i < points; ++i) {
            // The index i can be read back from the ID (100 + i), the reward (200000 + i) and the
            // song (i), so a test can tell which point it was given.
            SearchPointWorkingData point(100 + i);
            point.RewardItems.emplace_back(200000 + i, 1);
            point.MusicChallengeData = MusicChallengeData{i, 1, 1, 1};
            data.HuntPoint.push_back(point);
        }
        data.missionValueStateData.ExtraReward = Items({{MissionPointSystem::WhiteStoneID, 5}});
        return data;
    }
    static SearchPointWorkingData Special(int id) {
        SearchPointWorkingData point(id);
        // 200050 lies outside the reward IDs of the short works built here, so the special point's
        // reward cannot be mistaken for a route point's.
        point.RewardItems.emplace_back(200050, 2);
        return point;
    }
};

TEST_F(MissionProgressRulesTest, TheDerivedValuesFollowTheProgress) {
    struct Completion {
        int mode;
        int finished;
        float preRate;
        bool completed;
    };
    // Mode 1 looks at the finish value alone, and -1 completes it as well as 1. Mode 0 looks at
    // the work rate alone: at 0.99 it is still open even with a finish value of 1. Mode -1
    // completes with neither.
    for (const Completion& c : std::vector<Completion>{{1, 1, 0.0f, true},
                                                       {1, -1, 0.0f, true},
                                                       {1, 0, 1.0f, false},
                                                       {0, 0, 1.0f, true},
                                                       {0, 1, 0.99f, false},
                                                       {-1, 1, 1.0f, false}}) {
        MissionProgressLocalData data;
        data.MissionMode = c.mode;
        data.GameTasksFinish = c.finished;
        data.PreWorkRate = c.preRate;
        EXPECT_EQ(data.Completed(), c.completed) << c.mode << " " << c.finished << " " << c.preRate;
    }

    MissionProgressLocalData data = Work(1, 4);
    EXPECT_EQ(data.PointCount(), 4);
    EXPECT_FLOAT_EQ(data.PointDis(), 0.25f);
    // One divided by a count of zero gives infinity in floating point, so callers must expect it
    // for a view without points.
    EXPECT_TRUE(std::isinf(MissionProgressLocalData{}.PointDis())) << "no search points";
    EXPECT_EQ(data.CharID, -1);
    EXPECT_EQ(data.UseItem, -1);
    data.missionValueStateData.Attribute = 3;
    EXPECT_EQ(data.AttributeValue(), 3);
    EXPECT_EQ(data.ExtraRewardIDList(), Items({{MissionPointSystem::WhiteStoneID, 5}}));

    struct Position {
        int progress;
        int now;   // -1 none
        int next;  // -1 none
    };
    // Progress is the index of the current point. With four points, 3 is the last and has no next
    // one, and 4 is past the end and has neither.
    for (const Position& p : std::vector<Position>{{0, 0, 1}, {2, 2, 3}, {3, 3, -1}, {4, -1, -1}}) {
        data.Progress = p.progress;
        EXPECT_EQ(data.NowHuntPoint() ? data.NowHuntPoint()->ID - 100 : -1, p.now) << p.progress;
        EXPECT_EQ(data.NextHuntPoint() ? data.NextHuntPoint()->ID - 100 : -1, p.next) << p.progress;
    }
    data.Progress = 1;
    EXPECT_EQ(data.GetNowChallengeData()->SongId, 1);
    EXPECT_EQ(data.GetNextChallengeData()->SongId, 2);
    // On the last point there is no next challenge, so the getter falls back to the current one
    // and logs an error; it does not return an empty value.
    data.Progress = 3;
    EXPECT_EQ(data.GetNextChallengeData()->SongId, 3) << "the last point's own challenge";
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "NextChallengeData是空的，進行修正，取NowChallengeData"));
    // Past the end there is no point to fall back on either, so the optional is empty.
    data.Progress = 4;
    EXPECT_FALSE(data.GetNowChallengeData().has_value());
}

TEST_F(MissionProgressRulesTest, ATimeBasedWorkHasPaidThePointsItHasPassed) {
    struct Case {
        float preRate;
        size_t paid;
    };
    // Five points split the route into steps of 0.2. A rate of 0.59 has passed two of them, 0.6
    // lands exactly on the third and counts it, and 1.0 pays all five.
    for (const Case& c :
         std::vector<Case>{{0.0f, 0}, {0.19f, 0}, {0.59f, 2}, {0.6f, 3}, {0.99f, 4}, {1.0f, 5}}) {
        MissionProgressLocalData data = Work(0, 5);
        data.PreWorkRate = c.preRate;
        data.SetRewardItems();
        ASSERT_EQ(data.RewardItems.size(), c.paid) << c.preRate;
        for (size_t i = 0; i < c.paid; ++i)
            EXPECT_EQ(data.RewardItems[i], ItemValueStateData(200000 + static_cast<int>(i), 1));
    }
}

TEST_F(MissionProgressRulesTest, AClearedSpecialChallengeAddsItsRewardsAndWhiteStonesByRarity) {
    struct Case {
        int point;
        int spClear;
        std::vector<std::pair<int, int>> added;
    };
    // Rarity 9 brings 30 white stones and rarity -1 brings 3. A point missing from the table still
    // pays its own reward but no stones, as its rarity is unknown. Without a clear, 0 or -1,
    // nothing is added.
    const std::vector<Case> cases = {
        {RarePoint, 1, {{200050, 2}, {MissionPointSystem::WhiteStoneID, 30}}},
        {PlainPoint, 1, {{200050, 2}, {MissionPointSystem::WhiteStoneID, 3}}},
        {RarePoint, 0, {}},
        {RarePoint, -1, {}},
        {MissingPoint, 1, {{200050, 2}}},
    };
    for (const Case& c : cases) {
        MissionProgressLocalData data = Work(0, 2);
        // Half of a two-point route has passed one point, so {200000, 1} heads each expected list.
        data.PreWorkRate = 0.5f;
        data.SPChallengePoint = Special(c.point);
        data.SPClear = c.spClear;
        data.SetRewardItems();
        std::vector<ItemValueStateData> expected = Items({{200000, 1}});
        for (const ItemValueStateData& item : Items(c.added))
            expected.push_back(item);
        // The comparison covers order as well: route rewards, then the special point's own, then
        // the white stones.
        EXPECT_EQ(data.RewardItems, expected) << c.point << " " << c.spClear;
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "990003 is not in the search-point table"));
}

TEST_F(MissionProgressRulesTest, AProgressBasedWorkPaysItsClearedPointsAndTheExtraRewardOnlyWhenFinished) {
    struct Case {
        int preProgress;
        int finished;
        size_t points;
        bool extra;
    };
    // A progress of 9 on three points is cut to 3, so no reward is read past the end. The extra
    // reward needs a finish value of exactly 1; with -1 the two cleared points are still paid.
    for (const Case& c : std::vector<Case>{
             {0, 0, 0, false}, {2, 0, 2, false}, {3, 1, 3, true}, {2, -1, 2, false}, {9, 1, 3, true}}) {
        MissionProgressLocalData data = Work(1, 3);
        data.PreProgress = c.preProgress;
        data.GameTasksFinish = c.finished;
        data.SetRewardItems();
        ASSERT_EQ(data.RewardItems.size(), c.points + (c.extra ? 1 : 0))
            << c.preProgress << " " << c.finished;
        if (c.extra)
            EXPECT_EQ(data.RewardItems.back(), ItemValueStateData(MissionPointSystem::WhiteStoneID, 5));
        if (c.finished == -1)
            EXPECT_TRUE(data.Completed()) << "a failed song completes the work without the extra reward";
    }
}

TEST_F(MissionProgressRulesTest, TheSpecialPointIsAttachedFromTheMissionOnlyWhenEnabledAndOpen) {
    MissionProgressLocalData data = Work(0, 5);
    data.PreWorkRate = 0.5f;
    data.missionValueStateData.SPPointData = Special(RarePoint);
    SPEventPointData event;
    data.missionValueStateData.SPEventData = event;

    // One step below the threshold, which tests the last progress value at which the special point
    // stays away.
    LocalSaveDataSystem::PlayerInfoData().MainProgress = LocalSaveDataSystem::ProgressMapEventPointRandom - 1;
    data.SPPointSet(true, 0);
    EXPECT_FALSE(data.HaveSPPoint()) << "the random map events are not open yet";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "無 SPPoint"));

    LocalSaveDataSystem::PlayerInfoData().MainProgress = LocalSaveDataSystem::ProgressMapEventPointRandom;
    struct Case {
        int recordClear;
        int isClear;
        int spClear;
    };
    // A result already stored in the mission wins over the argument: {1, 0} stays 1 and {-1, 1}
    // stays -1. The argument counts only while the stored value is 0.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {-1, 1, -1}}) {
        data.missionValueStateData.SPClear = c.recordClear;
        data.SPPointSet(true, c.isClear);
        EXPECT_EQ(data.SPClear, c.spClear) << c.recordClear << " " << c.isClear;
        EXPECT_TRUE(data.HaveSPChallenge());
        EXPECT_TRUE(data.HaveSPEventPoint());
        if (c.spClear != 0)
            EXPECT_FALSE(data.isShowSPPoint) << "a decided special point is not shown again";
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "HaveSPChallenge__True"));

    // A work's own song (a time push or a task) draws the shown state again; any other song keeps it as
    // it was. The roll is fixed against what was shown, so a draw always changes it.
    data.missionValueStateData.SPClear = 0;
    struct ModeCase {
        GameTasksMode mode;
        bool draws;
    };
    for (const ModeCase& c : std::vector<ModeCase>{{GameTasksMode::TimePush, true},
                                                   {GameTasksMode::GameTasks, true},
                                                   {GameTasksMode::SPChallenge, false},
                                                   {GameTasksMode::None, false}}) {
        MGSysteam::TasksMode = c.mode;
        for (const bool before : {true, false}) {
            // A roll of 0 hides the point and 99 shows it. The rate is still 0.5 from above,
            // inside the route's window, so the mode alone decides whether the state flips.
            MissionProgressRules::SetShowRollForTests(before ? 0 : 99);
            data.isShowSPPoint = before;
            data.SPPointSet(true, 0);
            EXPECT_EQ(data.isShowSPPoint, c.draws ? !before : before)
                << "mode " << static_cast<int>(c.mode) << ", shown before: " << before;
        }
    }
    MissionProgressRules::SetShowRollForTests(std::nullopt);
    MGSysteam::TasksMode = GameTasksMode::SPChallenge;

    // Turning the special point off drops the attached data, the shown state and the clear result,
    // even though 1 is passed as the result here.
    data.SPPointSet(false, 1);
    EXPECT_FALSE(data.HaveSPPoint());
    EXPECT_FALSE(data.isShowSPPoint);
    EXPECT_EQ(data.SPClear, 0);

    // A mission draws either a challenge point or an option event: the event alone is attached too.
    data.missionValueStateData.SPPointData.reset();
    data.SPPointSet(true, 0);
    EXPECT_TRUE(data.HaveSPEventPoint()) << "an option event without a search point is kept";
    EXPECT_FALSE(data.HaveSPChallenge());
    data.missionValueStateData.SPEventData.reset();
    data.SPPointSet(true, 0);
    EXPECT_FALSE(data.HaveSPPoint()) << "a mission without a special point attaches nothing";
}

TEST_F(MissionProgressRulesTest, TheSpecialPointShowsStrictlyInsideTheRouteAndMostOfTheTime) {
    // Returns how many of the draws showed the point. Each draw starts from a new view, so an
    // earlier result cannot carry over.
    const auto shownOf = [](float preRate, int spClear, int draws, bool event = false) {
        int shown = 0;
        for (int i = 0; i < draws; ++i) {
            MissionProgressLocalData data;
            if (event)
                data.SPEventData = SPEventPointData{};
            else
                data.SPChallengePoint = SearchPointWorkingData(RarePoint);
            data.SPClear = spClear;
            data.PreWorkRate = preRate;
            data.ShowSPPointSet();
            if (data.isShowSPPoint) {
                ++shown;
                if (event) {
                    // An option event has no song to play, so showing it must leave the challenge
                    // empty.
                    EXPECT_FALSE(data.SPChallengeData.has_value());
                } else {
                    EXPECT_TRUE(data.SPChallengeData.has_value())
                        << "a challenge is drawn for the shown point";
                    // The rarity comes from the point's table row, where SetUp stored 9.
                    EXPECT_EQ(data.SPChallengeData->Rare, 9);
                    EXPECT_EQ(data.SPChallengeData->DiffMode, 0);
                }
            } else {
                EXPECT_FALSE(data.SPChallengeData.has_value());
            }
        }
        return shown;
    };
    // Both ends of the window are excluded: 0.4 and 0.95 themselves never show the point.
    for (float never : {0.0f, 0.4f, 0.95f, 0.99f})
        EXPECT_EQ(shownOf(never, 0, 100), 0) << never;
    EXPECT_EQ(shownOf(0.5f, 1, 100), 0) << "cleared";
    const int shown = shownOf(0.5f, 0, 1000);
    // 89 in 100 gives about 890 of 1000 draws. The spread is near 10, so the bounds leave about
    // four times that on either side.
    EXPECT_GT(shown, 850);
    EXPECT_LT(shown, 930);
    EXPECT_GT(shownOf(0.41f, 0, 100, true), 0) << "a choice event shows without a challenge";

    MissionProgressLocalData missing;
    missing.SPChallengePoint = SearchPointWorkingData(MissingPoint);
    missing.PreWorkRate = 0.5f;
    // A known point stays hidden in 11 of 100 draws, so a single hidden result would prove little;
    // twenty in a row cannot reasonably be chance.
    for (int i = 0; i < 20; ++i) {
        missing.ShowSPPointSet();
        EXPECT_FALSE(missing.isShowSPPoint) << "a point the table lacks is never shown";
    }
}

TEST_F(MissionProgressRulesTest, AFixedShowRollDecidesEveryShowOnTheRouteUntilReleased) {
    const auto shows = [](float preRate) {
        MissionProgressLocalData data;
        data.SPEventData = SPEventPointData{};
        data.PreWorkRate = preRate;
        data.ShowSPPointSet();
        return data.isShowSPPoint;
    };
    // The limit lies between 10 and 11: rolls 11 to 99 show the point, which are the 89 values out
    // of 100.
    for (const auto& [roll, shown] :
         std::vector<std::pair<int, bool>>{{10, false}, {11, true}, {99, true}, {0, false}}) {
        MissionProgressRules::SetShowRollForTests(roll);
        // The fixed roll is not used up by a draw, so fifty views in a row get the same answer.
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(shows(0.5f), shown) << roll;
        // The window is a separate condition: at 0.3 even a roll of 99 shows nothing.
        EXPECT_FALSE(shows(0.3f)) << "outside the route's window " << roll;
    }
    MissionProgressRules::SetShowRollForTests(std::nullopt);
    int shown = 0;
    for (int i = 0; i < 200; ++i)
        shown += shows(0.5f) ? 1 : 0;
    // About 178 of 200 are expected. A count below 200 proves that hidden results occur again,
    // which a roll still fixed at a showing value would not give.
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 200) << "released, the roll is drawn again";
}

}  // namespace
}  // namespace missions_test
