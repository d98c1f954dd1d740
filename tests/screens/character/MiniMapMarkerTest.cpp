/*
 * Checks the mini map of a group work: its markers, the head that walks along the path after a
 * song, and the special point above it. Work() builds the view data, Map() builds the widget, and
 * SetData() applies the one to the other; animations then run over frames and are waited for with
 * Until. What the special point shows also depends on the static MGSysteam::TasksMode, so tests
 * set it before SetData() and TearDown() resets it. The rules for that point and the timing of the
 * walk are also checked alone, as plain functions without a widget.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "missions/challenges/MusicChallengeDataManager.h"
#include "rhythm/MGSysteam.h"
#include "screens/character/GroupWorkMap.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "widgets/screen/ScreenArt.h"

namespace character_test {
namespace {

class MiniMapMarkerTest : public CharacterScreensFixture {
protected:
    void TearDown() override {
        // The mode is static and would otherwise carry over into the next test.
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
        CharacterScreensFixture::TearDown();
    }
    GroupWorkMap& Map() {
        engine::GameObject& host = engine::GameObject::CreateUI("Host");
        GroupWorkMap& map = GroupWorkMap::Build(host, "GroupWorkMap", {0.0f, 0.0f});
        // The two sprites are not there right after Build, so the map is returned only once they
        // are set. A test comparing a marker's sprite with LockMapSprite would otherwise compare
        // with null.
        EXPECT_TRUE(Until([&map] { return map.LockMapSprite && map.EventMapSprite; }, 60));
        return map;
    }
    // A work of `points` search points (ids 100000 …, one reward each).
    static MissionProgressLocalData Work(int mode, int points, float rate, float preRate = 0.0f) {
        MissionProgressLocalData data;
        data.CharID = 0;
        data.MissionMode = mode;
        // Mode 1 is a game-task work, whose progress is counted in points. Any other mode is a
        // timed work, with a maximum of 3600 whatever its number of points.
        data.WorkType = mode == 1 ? eWorkType::MissionPoint : eWorkType::AreaExplore;
        for (int i = 0; i < points; ++i) {
            SearchPointWorkingData point(100000 + i);
            point.RewardItems.emplace_back(200013, 2);
            data.HuntPoint.push_back(point);
        }
        // Despite its name, PreWorkRate is where the walk ends: the head starts at WorkRate and
        // moves forward to PreWorkRate. The need times fit this, with 800 after the song against
        // 1000 before it. When preRate is left at 0 there is nothing to walk.
        data.WorkRate = rate;
        data.PreWorkRate = preRate;
        data.WorkMaxValue = mode == 1 ? points : 3600;
        data.WorkNeedTime = 1000;
        data.PreWorkNeedTime = 800;
        data.MapPathID = 99;
        return data;
    }
    ElementMinMapSPPoint& SPMarker() {
        engine::GameObject& host = engine::GameObject::CreateUI("Host");
        return ElementMinMapSPPoint::Build(host, "Marker");
    }
};

TEST_F(MiniMapMarkerTest, TheSpecialPointFollowsTheFirstMatchingRule) {
    // The first six fields are the arguments in call order. The expected marker lists whether it
    // is shown, its mode, the outcome, whether the outcome is applied and whether the clear mark
    // is visible. M{} stands for a hidden marker.
    struct Case {
        int missionMode, tasksMode, spClear;
        bool show, challenge, event;
        MiniMapLayout::SPMarker expected;
    };
    using M = MiniMapLayout::SPMarker;
    // The rows follow the order of the rules. With everything allowed in tasks mode 1, the
    // challenge (mode 3) wins over the event (mode 2). In tasks mode 0 the `show` flag has no say:
    // an undecided point stays hidden although `show` is true, while a decided one appears
    // although it is false. An outcome of -1 is applied as well, but without the clear mark.
    const Case cases[] = {
        {1, 1, 0, true, true, false, M{}},                              // a game-task work: never
        {0, 3, -1, false, false, false, M{true, 3, -1, false, false}},  // just challenged: drawn as it stands
        {0, 2, 0, true, true, true, M{}},                               // a game-task song: never
        {0, 1, 0, true, true, true, M{true, 3, 0, false, false}},       // open challenge before the event
        {0, 1, 0, true, false, true, M{true, 2, 0, false, false}},
        {0, 1, 0, false, true, false, M{}},  // not to be shown
        {0, 0, 0, true, true, false, M{}},   // opened from the map
        {0, 0, 1, false, true, false, M{true, 3, 1, true, true}},
        {0, 0, -1, false, true, false, M{true, 3, -1, true, false}},
        {0, 0, 1, false, false, true, M{true, 2, 1, true, true}},
        {0, 0, 1, false, false, false, M{}},
    };
    for (const Case& c : cases) {
        const M got =
            MiniMapLayout::SPMarkerFor(c.missionMode, c.tasksMode, c.spClear, c.show, c.challenge, c.event);
        // The three numbers are printed together as the key of the failing row, so "101" is
        // mission mode 1, tasks mode 0 and outcome 1.
        EXPECT_EQ(got.shown, c.expected.shown) << c.missionMode << c.tasksMode << c.spClear;
        EXPECT_EQ(got.mode, c.expected.mode) << c.missionMode << c.tasksMode << c.spClear;
        EXPECT_EQ(got.cleared, c.expected.cleared);
        EXPECT_EQ(got.setClear, c.expected.setClear);
        EXPECT_EQ(got.clearShown, c.expected.clearShown);
    }
}

TEST_F(MiniMapMarkerTest, TheWalkReachesEachPositionOnTheWayAtOneStretchASecond) {
    struct Case {
        float rate, preRate;
        int points, maxValue;
        std::vector<MiniMapLayout::Move> moves;
    };
    // Four points put the stops 0.25 apart, and each such stretch takes a second. From 0.1 to 0.6
    // the head covers 0.15 (0.6 s), then 0.25 (1 s), then 0.1 (0.4 s). An end share equal to or
    // below the start gives no moves at all.
    const Case cases[] = {
        {0.1f, 0.6f, 4, 3600, {{0.25f, 0.6f, false}, {0.5f, 1.0f, false}, {0.6f, 0.4f, true}}},
        // A single point of an hour moves for at most a second.
        {0.0f, 0.25f, 1, 3600, {{0.25f, 1.0f, true}}},
        {0.0f, 0.1f, 1, 3600, {{0.1f, 0.4f, true}}},
        {0.5f, 0.5f, 4, 3600, {}},
        {0.6f, 0.2f, 4, 3600, {}},
    };
    for (const Case& c : cases) {
        const auto moves = MiniMapLayout::WalkPlan(c.rate, c.preRate, c.points, c.maxValue);
        ASSERT_EQ(moves.size(), c.moves.size()) << c.rate << " to " << c.preRate;
        for (size_t i = 0; i < moves.size(); ++i) {
            // The shares and times come from float divisions, so they are compared with a small
            // tolerance.
            EXPECT_NEAR(moves[i].target, c.moves[i].target, 1e-5f);
            EXPECT_NEAR(moves[i].seconds, c.moves[i].seconds, 1e-5f);
            EXPECT_EQ(moves[i].lastStretch, c.moves[i].lastStretch);
        }
    }
    EXPECT_FLOAT_EQ(MiniMapLayout::TimerSeconds(0.0f, 0.25f, 1, 3600), 1.0f);
}

TEST_F(MiniMapMarkerTest, OnlyTheNextPointOfAGameTaskWorkAndAnOpenSpecialPointTakeTaps) {
    GroupWorkMap& map = Map();
    int taps = 0;
    int spTaps = 0;
    map.SetPointClickEvent([&taps] { ++taps; });
    map.SetPointSPClickEvent([&spTaps] { ++spTaps; });
    // A game-task work on its second point: position 1 passed, 2 next, 3 ahead.
    MissionProgressLocalData tasks = Work(1, 3, 1.0f / 3.0f);
    // The progress and the share of one third both say that one of the three points is done, which
    // makes position 2 the next one.
    tasks.Progress = 1;
    map.SetData(tasks);
    // The start and three points make four markers. The size is asserted because the loop below
    // indexes the list directly.
    ASSERT_EQ(map.MapPointList.size(), 4u);
    for (int i = 0; i < 4; ++i)
        map.MapPointList[static_cast<size_t>(i)]->onButtonEvent();
    EXPECT_EQ(taps, 1) << "only the marker in state 0";
    EXPECT_EQ(map.MapPointList[2]->Cleared, 0);
    EXPECT_EQ(map.MapPointList[0]->Cleared, -1) << "the start never reacts";
    EXPECT_TRUE(map.MapPointList[2]->EventTag->ActiveSelf());

    // A time-push work: nothing on the path reacts.
    taps = 0;
    map.SetData(Work(0, 3, 0.4f));
    for (auto& marker : map.MapPointList)
        marker->onButtonEvent();
    EXPECT_EQ(taps, 0);

    // An open special challenge after a time push passes its taps; a decided one does not.
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::TimePush;
    MissionProgressLocalData push = Work(0, 3, 0.4f);
    push.SPChallengePoint = SearchPointWorkingData(100004);
    push.isShowSPPoint = true;
    map.SetData(push);
    ASSERT_TRUE(map.MapPointSP->GetGameObject().ActiveSelf());
    map.MapPointSP->onButtonEvent();
    EXPECT_EQ(spTaps, 1);
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
    // Once decided, the point is still drawn with its outcome but no longer passes taps on, so the
    // count stays at the one tap made while it was open.
    for (int outcome : {1, -1}) {
        push.SPClear = outcome;
        map.SetData(push);
        ASSERT_TRUE(map.MapPointSP->GetGameObject().ActiveSelf());
        EXPECT_EQ(map.MapPointSP->Cleared, outcome);
        map.MapPointSP->onButtonEvent();
        EXPECT_EQ(spTaps, 1) << outcome;
    }
    // After a game-task song no special point is drawn, whatever the view model holds.
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
    // The outcome goes back to open and isShowSPPoint is still true, so only the mode can be what
    // hides the point.
    push.SPClear = 0;
    map.SetData(push);
    EXPECT_FALSE(map.MapPointSP->GetGameObject().ActiveSelf());
}

TEST_F(MiniMapMarkerTest, AFailedMarkShowsNoRewardsAndAClearedOnePopsItsIconsIn) {
    GroupWorkMap& map = Map();
    map.SetData(Work(1, 3, 0.0f));
    ElementMinMapPoint& next = *map.MapPointList[1];
    // Makes sure there is a reward to lose; otherwise the empty list after the failure would prove
    // nothing.
    ASSERT_EQ(next.RewardItems.size(), 1u);
    next.ShowClear(false);
    EXPECT_TRUE(next.ClearTag->GetGameObject().ActiveSelf());
    EXPECT_TRUE(next.RewardItems.empty());
    EXPECT_FALSE(next.EventTag->ActiveSelf());
    // A cleared mark brings its icons in after a delay. Waiting here shows that a failed one does
    // not do so later either.
    StepFrames(30);
    EXPECT_FALSE(next.ImageItem[0]->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());

    ElementMinMapPoint& later = *map.MapPointList[2];
    later.ShowClear(true);
    // The tag starts at scale 0 and grows to 1. The item group and the first icon are turned on
    // along the way, so they are waited for one after the other before the final scale is read.
    EXPECT_FLOAT_EQ(later.ClearTag->GetGameObject().GetTransform().LocalScale().x, 0.0f) << "the tag pops in";
    ASSERT_TRUE(Until([&] { return later.ItemObj->ActiveSelf(); }, 60));
    ASSERT_TRUE(Until(
        [&] {
            return later.ImageItem[0]->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf();
        },
        60));
    StepFrames(40);
    EXPECT_FLOAT_EQ(later.ClearTag->GetGameObject().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(MiniMapMarkerTest, TheStartShowsTheCampAndTheTagsTheirSeals) {
    GroupWorkMap& map = Map();
    map.SetData(Work(1, 3, 0.0f));
    const ElementMinMapPoint& start = *map.MapPointList[0];
    // The sprite arrives some frames after SetData(), so it is waited for before its name is read.
    ASSERT_TRUE(Until([&] { return start.ImageMapPoint->GetSprite() != nullptr; }, 60))
        << "not a blank square";
    EXPECT_EQ(start.ImageMapPoint->GetSprite()->Name(), ScreenArt::IconHome);
    struct Case {
        size_t point;
        bool cleared;
        const char* seal;
    };
    // Different markers are used, so the second seal cannot be a leftover of the first.
    for (const Case c : {Case{1, false, ScreenArt::TagFailed}, Case{2, true, ScreenArt::TagCleared}}) {
        ElementMinMapPoint& marker = *map.MapPointList[c.point];
        marker.ShowClear(c.cleared);
        ASSERT_TRUE(Until([&] { return marker.ClearTag->GetSprite() != nullptr; }, 60)) << c.seal;
        EXPECT_EQ(marker.ClearTag->GetSprite()->Name(), c.seal);
        EXPECT_EQ(marker.ClearTag->GetColor(), engine::Color::White());
    }
}

TEST_F(MiniMapMarkerTest, AClearedSpecialChallengeAddsWhiteStonesByItsRarity) {
    struct Case {
        int pointID;  // rarity 2 and 0
        size_t rewards;
    };
    for (const Case& c : {Case{100004, 2u}, Case{100000, 2u}}) {
        ElementMinMapSPPoint& marker = SPMarker();
        MissionProgressLocalData data = Work(0, 1, 0.0f);
        data.SPChallengePoint = SearchPointWorkingData(c.pointID);
        // This reward is there before the clear. The white stones are appended behind it, which
        // gives two rewards in both cases and puts the stones at back().
        data.SPChallengePoint->RewardItems.emplace_back(200013, 1);
        marker.SetSPData(nullptr, {0.0f, 200.0f}, &*data.SPChallengePoint, 0, data,
                         ElementMinMapPoint::SPChallengePoint);
        marker.ShowClearSP(true);
        ASSERT_EQ(marker.RewardItems.size(), c.rewards);
        EXPECT_EQ(marker.RewardItems.back().ID, ElementMinMapSPPoint::WhiteStoneItemID);
        const int rare = TableManager::SearchPointTable.GetData(c.pointID)->Rare;
        // The expected amount is worked out from the table's rarity, so it stays right when the
        // table changes.
        EXPECT_EQ(marker.RewardItems.back().Cnt, MusicChallengeDataManager::GetRewardValue(rare));
    }
    // A point without a row (rarity below 0) adds nothing; a failure forgets the rewards.
    ElementMinMapSPPoint& marker = SPMarker();
    MissionProgressLocalData data = Work(0, 1, 0.0f);
    data.SPChallengePoint = SearchPointWorkingData(999999);
    data.SPChallengePoint->RewardItems.emplace_back(200013, 1);
    marker.SetSPData(nullptr, {0.0f, 200.0f}, &*data.SPChallengePoint, 0, data,
                     ElementMinMapPoint::SPChallengePoint);
    marker.ReloadItemSP(true);
    // Even though the point is reloaded as cleared, only the reward it already had remains,
    // because there is no rarity to look an amount up with.
    EXPECT_EQ(marker.RewardItems.size(), 1u);
    marker.ShowClearSP(false);
    EXPECT_TRUE(marker.RewardItems.empty());
}

TEST_F(MiniMapMarkerTest, TheEndMarkerOfAGameTaskWorkCarriesTheChallengePlate) {
    GroupWorkMap& map = Map();
    map.SetData(Work(1, 2, 0.0f));
    ASSERT_TRUE(map.MapPointEnd->EventObj->ActiveSelf());
    EXPECT_EQ(map.MapPointEnd->TextPointTitle->GetText(), "Challenge");
    // The same map is filled again, so this also shows that the plate is taken down and not just
    // never put up.
    map.SetData(Work(0, 2, 0.0f));
    EXPECT_FALSE(map.MapPointEnd->EventObj->ActiveSelf());
}

TEST_F(MiniMapMarkerTest, AfterASongTheHeadMarksEveryPointItReachesAndUnlocksTheNext) {
    GroupWorkMap& map = Map();
    map.SetData(Work(0, 4, 0.1f, 0.6f));
    // 0.1 * 4 is 0.4, rounded down to 0. After the walk 0.6 * 4 is 2.4, so markers 1 and 2 are
    // cleared while 3 is only unlocked.
    ASSERT_EQ(map.ClearPointPos(), 0);
    EXPECT_TRUE(Log().Contains("pathId99"));
    EXPECT_EQ(map.MapLineList[1]->GetColor().a, 0.5f);
    bool done = false;
    map.ShowAction([&done] { done = true; });
    ASSERT_TRUE(Until([&] { return done; }, 400));
    EXPECT_EQ(map.ClearPointPos(), 2);
    EXPECT_FLOAT_EQ(map.ShownRate(), 0.6f);
    EXPECT_TRUE(map.MapPointList[1]->ClearTag->GetGameObject().ActiveSelf());
    EXPECT_TRUE(map.MapPointList[2]->ClearTag->GetGameObject().ActiveSelf());
    EXPECT_FALSE(map.MapPointList[3]->ClearTag->GetGameObject().ActiveSelf());
    EXPECT_EQ(map.MapLineList[1]->GetColor().a, 1.0f) << "the line behind the head turns white";
    // Point 3 has not been reached, but as the next one it must have lost its lock picture.
    EXPECT_NE(map.MapPointList[3]->ImageMapPoint->GetSprite(), map.LockMapSprite);

    // No move when the song took nothing off: the callback after the first half second.
    map.SetData(Work(0, 4, 0.5f, 0.5f));
    done = false;
    map.ShowAction([&done] { done = true; });
    // The limit is far lower than for the walk above, since no stretch has to be covered.
    ASSERT_TRUE(Until([&] { return done; }, 60));
    EXPECT_FLOAT_EQ(map.ShownRate(), 0.5f);
}

TEST_F(MiniMapMarkerTest, ASongThatEndsATimedWorkMarksTheEndPointClearedAndOneThatDoesNotLeavesItOpen) {
    struct Case {
        const char* what;
        float preRate;
        bool cleared;
    };
    for (const Case& c : {Case{"the song takes off all the time left", 1.0f, true},
                          Case{"time is left after the song", 0.9f, false}}) {
        SCOPED_TRACE(c.what);
        GroupWorkMap& map = Map();
        // Before the song the work still needs time: only the share after it decides.
        MissionProgressLocalData data = Work(0, 2, 0.5f, c.preRate);
        // The work still has time left in both cases, so a mark based on this value would come out
        // the same for 1.0 and 0.9 and fail one of them.
        ASSERT_GT(data.WorkNeedTime, 0);
        map.SetData(data);
        bool done = false;
        map.ShowAction([&done] { done = true; });
        ASSERT_TRUE(Until([&] { return done; }, 400));
        EXPECT_EQ(map.MapPointEnd->ClearTag->GetGameObject().ActiveSelf(), c.cleared);
        if (c.cleared)
            EXPECT_TRUE(map.MapPointEnd->TagShows(true)) << "the cleared seal, not the failed";
    }
}

TEST_F(MiniMapMarkerTest, ATimedWorkWithNoTimeLeftHidesItsTimerAndAGameTaskWorkShowsItsBadge) {
    GroupWorkMap& map = Map();
    MissionProgressLocalData done = Work(0, 2, 1.0f);
    // Work() always fills in 1000, so the case of no time left has to be set by hand.
    // MissionUISet() then hides the timer and logs a warning.
    done.WorkNeedTime = 0;
    map.SetData(done);
    map.MissionUISet();
    EXPECT_FALSE(map.elementTimeGroup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "一般任務完成，不該出現此流程"));
    map.SetData(Work(1, 2, 0.5f));
    map.MissionUISet();
    EXPECT_TRUE(map.ElementChallenging->GetGameObject().ActiveSelf());
    // The timer belongs to timed works; a game-task work shows the challenge badge in its place.
    EXPECT_FALSE(map.elementTimeGroup->GetGameObject().ActiveSelf());
    map.ElementChallengingSet(false, true);
    // The badge does not vanish within the call, so its hiding is waited for.
    ASSERT_TRUE(Until([&] { return !map.ElementChallenging->GetGameObject().ActiveSelf(); }, 60));
}

TEST_F(MiniMapMarkerTest, AGameTaskWorkStartsWithTheHeadWalkingOntoItsFirstPoint) {
    GroupWorkMap& map = Map();
    map.SetData(Work(1, 3, 0.0f));
    auto start = map.ShowAction_GameTasksInit();
    // The walk has only begun: the first point gets its event tag when the head has arrived, not
    // when the walk is started.
    EXPECT_FALSE(map.MapPointList[1]->EventTag->ActiveSelf());
    ASSERT_TRUE(Until([&] { return start.IsCompleted(); }, 200));
    EXPECT_TRUE(map.MapPointList[1]->EventTag->ActiveSelf());
    const engine::Vector2 head = map.MapCharacterObj->AnchoredPosition();
    EXPECT_FLOAT_EQ(head.x, map.PositionOf(1).x);
    // Goes on from where the first walk ended, so that one must be complete. The head moves to
    // point 2, and the point it leaves is marked as cleared.
    auto next = map.ShowAction_NextGameTasks();
    ASSERT_TRUE(Until([&] { return next.IsCompleted(); }, 200));
    EXPECT_FLOAT_EQ(map.MapCharacterObj->AnchoredPosition().x, map.PositionOf(2).x);
    EXPECT_TRUE(map.MapPointList[1]->ClearTag->GetGameObject().ActiveSelf());
}

TEST_F(MiniMapMarkerTest, AWorkWithMorePointsThanThePoolDrawsWhatThePoolHoldsAndWalksToTheEnd) {
    GroupWorkMap& map = Map();
    map.SetData(Work(0, 12, 0.0f, 1.0f));
    EXPECT_EQ(map.Path().PointPos.size(), 13u) << "placed at random: no stored path of 12 points";
    ASSERT_EQ(map.MapPointList.size(), 13u);
    // The list keeps one entry per position, so indices still match the path, but entries the pool
    // cannot fill are null. The last entry is the separate end marker and exists in any case.
    EXPECT_FALSE(map.MapPointList[9]) << "no marker beyond the pool";
    EXPECT_TRUE(map.MapPointList[12]) << "the end marker";
    bool done = false;
    map.ShowAction([&done] { done = true; });
    // Twelve stretches of about a second each need a much higher limit than the other walks.
    // Reaching 12 also shows that the walk copes with positions that have no marker.
    ASSERT_TRUE(Until([&] { return done; }, 1200));
    EXPECT_EQ(map.ClearPointPos(), 12);
}

}  // namespace
}  // namespace character_test
