/*
 * Checks when guides set off, where they enter from and how the row cursors advance, by running
 * TipGuideDirector on fake guides and hand-made rows. AddRow files a row either in a numbered
 * list, flown by the main guide of that number, or, for a negative number, in the pool shared by
 * the free guides. The tests pass the play time into the director's calls themselves. The fakes
 * record what they are told and set their State, which a test puts back to Ready by hand to stand
 * for a finished flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "rhythm/TipGuideDirector.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {
namespace {

// Guides that record what they were told.
class FakeMain : public engine::Behaviour {
public:
    // End is 3 here and 4 in FakeFree, which has a Pause state as well, so states have to be named
    // through each guide's own type and not compared by number.
    enum class TipState : int { Ready = 0, Moving = 1, WaitMove = 2, End = 3 };
    TipState State = TipState::Ready;
    bool isTipEnd = false;
    std::vector<std::string> calls;
    float lastFlight = -1.0f;
    int lastIndex = -1;
    void TipShow(const GameNoteData& row, float flight, int index) {
        calls.push_back("show");
        lastFlight = flight;
        lastIndex = index;
        // The first row of a list leaves the flag as it was; from the second on it follows the
        // row.
        if (index > 0)
            isTipEnd = row.isEndTip;
        State = TipState::Moving;
    }
    void TipClose() { calls.push_back("close"); }
    void TipFastClose() { calls.push_back("fast"); }
    void TipEnd() {
        calls.push_back("end");
        State = TipState::End;
    }
    void TipReset() {
        calls.push_back("reset");
        State = TipState::Ready;
    }
};

class FakeFree : public engine::Behaviour {
public:
    enum class TipState : int { Ready = 0, Pause = 1, Moving = 2, WaitMove = 3, End = 4 };
    TipState State = TipState::Ready;
    engine::Vector3 start{};
    float flight = -1.0f;
    void TipShow(const GameNoteData&, engine::Vector3 from, float time) {
        start = from;
        flight = time;
        State = TipState::Moving;
    }
    void TipEnd() { State = TipState::End; }
    void TipReset() { State = TipState::Ready; }
};

using Director = TipGuideDirector<FakeMain, FakeFree>;

class TipGuideDirectorTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        for (int i = 0; i < 4; ++i)
            director.MainTipPiont[static_cast<size_t>(i)] =
                &engine::GameObject::Create("Main" + std::to_string(i)).AddComponent<FakeMain>();
        for (int i = 0; i < 3; ++i)
            director.TipPiontPool.push_back(&engine::GameObject::Create("Free").AddComponent<FakeFree>());
        director.PlayClock = [this] { return clock; };
    }
    GameNoteData& AddRow(int list, float time, engine::Vector3 pos = {}, int mode = 0, bool end = false) {
        // Each row has its own allocation, so the pointers in the director's lists and the
        // reference returned stay good while the vector grows.
        rows.push_back(std::make_unique<GameNoteData>());
        GameNoteData& row = *rows.back();
        row.time = time;
        row.Pos = pos;
        row.TipStartMode = mode;
        row.isEndTip = end;
        if (list < 0)
            director.TipPoolDatas.push_back(&row);
        else
            director.TipMoveDatas[static_cast<size_t>(list)].push_back(&row);
        return row;
    }
    FakeMain& Main(int i) { return *director.MainTipPiont[static_cast<size_t>(i)]; }

    Director director;
    std::vector<std::unique_ptr<GameNoteData>> rows;
    double clock = 0.0;
};

TEST_F(TipGuideDirectorTest, ReEntryTimesAndFixedEntryPositionsByMode) {
    struct Case {
        int mode;
        engine::Vector3 pos;
        engine::Vector3 entry;
        // Seconds before the row's time at which the guide enters again: 1.5 for mode 6 gives 8.5
        // for a row at 10 s.
        float reentryBefore;
    };
    // Modes 20, 22, 24 and 26 shift the row's position by 100 along one axis, and 21 by -72 along
    // both: (30, 10) becomes (-42, -62). Mode 5 shifts x by 120 toward the other side of the
    // centre, so 80 becomes -40 and -30 becomes 90.
    const Case cases[] = {
        {24, {30, 0, 10}, {30, 0, 110}, 1.0f}, {21, {30, 0, 10}, {-42, 0, -62}, 1.0f},
        {5, {80, 0, 10}, {-40, 0, 10}, 1.0f},  {5, {-30, 0, 10}, {90, 0, 10}, 1.0f},
        {6, {0, 0, 10}, {0, 0, -100}, 1.5f},   {20, {10, 0, 10}, {10, 0, -90}, 1.0f},
        {22, {10, 0, 10}, {-90, 0, 10}, 1.0f}, {26, {10, 0, 10}, {110, 0, 10}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        const engine::Vector3 entry = Director::RStartPosSet(c.pos, c.mode);
        EXPECT_FLOAT_EQ(entry.x, c.entry.x);
        EXPECT_FLOAT_EQ(entry.y, 0.0f);
        EXPECT_FLOAT_EQ(entry.z, c.entry.z);
        EXPECT_FLOAT_EQ(director.RTimeSet(c.mode, 10.0f), 10.0f - c.reentryBefore);
    }
    for (int mode : {0, 1, 2, 3, 4, 7, 19})
        EXPECT_FLOAT_EQ(director.RTimeSet(mode, 10.0f), 8.5f) << mode;
}

TEST_F(TipGuideDirectorTest, RandomEntriesStayInTheirRangesAndRepeatWithTheSeed) {
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 three = Director::RStartPosSet({10, 0, 10}, 3);
        EXPECT_FLOAT_EQ(three.z, -75.0f) << "the opposite side in depth";
        // The spread is centred on the row's own x: 10 - 40 to 10 + 40.
        EXPECT_GE(three.x, -30.0f);
        EXPECT_LE(three.x, 50.0f);
        const engine::Vector3 other = Director::RStartPosSet({60, 0, 0}, 2);
        EXPECT_FLOAT_EQ(other.x, -60.0f);
        EXPECT_GE(other.z, -50.0f);
        EXPECT_LE(other.z, 49.0f);
        const engine::Vector3 four = Director::RStartPosSet({0, 0, 0}, 4);
        // A mode 4 entry lies on one of four edges, x at 100 either way or z at 80 either way, and
        // each pair has its own range along the other axis.
        const bool side = (four.x == -100.0f || four.x == 100.0f) && four.z >= -50.0f && four.z <= 49.0f;
        const bool front = std::abs(four.z) == 80.0f && four.x >= -40.0f && four.x <= 40.0f;
        EXPECT_TRUE(side || front) << four.x << " " << four.z;
    }
    engine::Random::InitState(7);
    const engine::Vector3 a = Director::RStartPosSet({10, 0, 10}, 4);
    engine::Random::InitState(7);
    const engine::Vector3 b = Director::RStartPosSet({10, 0, 10}, 4);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.z, b.z);
}

TEST_F(TipGuideDirectorTest, TheMainGuideFliesToANearRowAndReEntersBeforeAFarOne) {
    AddRow(0, 1.9f);
    director.StartCheck(0.0);
    EXPECT_EQ(Main(0).State, FakeMain::TipState::Ready) << "1.9 s away: flown to directly";
    director.TipPointMove(0.0);
    EXPECT_EQ(Main(0).calls.back(), "show");
    EXPECT_FLOAT_EQ(Main(0).lastFlight, 1.9f);
    EXPECT_EQ(director.TipMoveId[0], 1);

    // The director's lists point into rows, so both are emptied before the next row is added. The
    // cursor stands at 1 and has to go back to 0 for that row to be found.
    rows.clear();
    director.ClearLists();
    director.TipMoveId = {};
    Main(0).State = FakeMain::TipState::Ready;
    AddRow(0, 2.1f, {0, 0, 0}, 0);
    director.StartCheck(0.0);
    EXPECT_EQ(Main(0).State, FakeMain::TipState::WaitMove);
    EXPECT_EQ(Main(0).calls.back(), "close") << "modes 0 and 1 shrink away";
    EXPECT_FLOAT_EQ(director.WaitMoveTime[0], 2.1f - 1.5f);
    director.TipPointMove(0.5);
    EXPECT_EQ(Main(0).State, FakeMain::TipState::WaitMove);
    // The wait ends at 2.1 - 1.5 = 0.6 s, and the flight takes what is then left until the row,
    // 1.5 s.
    director.TipPointMove(0.6f);
    EXPECT_EQ(Main(0).State, FakeMain::TipState::Moving) << "back at its entry, flying to the row";
    EXPECT_NEAR(Main(0).lastFlight, 1.5f, 1e-5);
}

TEST_F(TipGuideDirectorTest, ARowAlreadyDueMovesTheCursorOnAndAListDoneEndsTheGuide) {
    AddRow(0, 1.0f);
    AddRow(0, 1.5f);
    director.StartCheck(0.0);
    clock = 1.2;
    director.TipPointMove(1.2);
    EXPECT_EQ(director.TipMoveId[0], 2) << "the row at 1.0 s was passed";
    // The cursor already points past the row in flight: row 1 was shown, with 1.5 - 1.2 = 0.3 s to
    // fly, and 2 is the next to look at.
    EXPECT_EQ(Main(0).lastIndex, 1);
    Main(0).State = FakeMain::TipState::Ready;
    director.TipPointMove(2.0);
    EXPECT_EQ(Main(0).State, FakeMain::TipState::End);
}

TEST_F(TipGuideDirectorTest, ASideGuideBranchesOffTheMainList) {
    AddRow(0, 1.0f, {-50, 0, 0});
    AddRow(0, 3.0f, {50, 0, 0});
    AddRow(1, 3.5f, {20, 0, 20}, 1);
    // Of the two main rows before 3.5 s the later one is the branch point: max(3.0, 3.5 - 2) = 3.0
    // s, entering at that row's x of 50.
    director.TipNextCheck(1, 0.0, false);
    EXPECT_EQ(Main(1).State, FakeMain::TipState::WaitMove);
    EXPECT_EQ(Main(1).calls.back(), "fast");
    EXPECT_FLOAT_EQ(director.WaitMoveTime[1], 3.0f) << "the later of the branch row's time and 3.5 - 2";
    EXPECT_FLOAT_EQ(director.WaitMoveStartPos[1].x, 50.0f);
    // Without a main list it re-enters as for mode 2.
    director.TipMoveDatas[0].clear();
    director.TipNextCheck(1, 0.0, false);
    // The ordinary re-entry time again: 3.5 - 1.5 = 2.0 s.
    EXPECT_FLOAT_EQ(director.WaitMoveTime[1], 2.0f);
}

TEST_F(TipGuideDirectorTest, FreeRowsGetAGuideWhileOneIsReadyAndFlyInByTheirTime) {
    AddRow(-1, 2.0f, {10, 0, 0}, 20);
    AddRow(-1, 2.0f, {20, 0, 0}, 2);
    AddRow(-1, 5.0f, {30, 0, 0}, 2);
    director.TipPoolMoveTimeSet();
    EXPECT_FLOAT_EQ(director.TipPoolMoveTime, 1.0f) << "mode 20 flies for 1 s";
    director.Check_FreeTipCreation(0.5);
    EXPECT_EQ(director.TipPoolMoveId, 0) << "too early";
    // The entry was due at 2.0 - 1.0 = 1.0 s. A check at 1.2 s comes 0.2 s late and shortens the
    // flight to 2.0 - 1.2 = 0.8 s, so the guide still arrives on time.
    director.Check_FreeTipCreation(1.2);
    EXPECT_NEAR(director.TipPiontPool[0]->flight, 0.8f, 1e-5) << "due sooner than the flight time";
    EXPECT_FLOAT_EQ(director.TipPiontPool[0]->start.z, -100.0f);
    EXPECT_EQ(director.TipPoolId, 1);
    // The row cursor and the guide cursor move separately: a busy guide costs the row its guide
    // but keeps its own turn.
    director.TipPiontPool[1]->State = FakeFree::TipState::Moving;
    director.Check_FreeTipCreation(2.5);
    EXPECT_EQ(director.TipPoolId, 1) << "the busy guide is tried again next time";
    EXPECT_EQ(director.TipPoolMoveId, 2) << "that row gets no guide";
    director.TipPiontPool[1]->State = FakeFree::TipState::Ready;
    // The time left, 5.0 - 5.5, is negative and is held at 0.
    director.Check_FreeTipCreation(5.5);
    EXPECT_FLOAT_EQ(director.TipPiontPool[1]->flight, 0.0f) << "a row already past flies in at once";
}

TEST_F(TipGuideDirectorTest, SeekAndResetPutTheCursorsAndTheGuidesBack) {
    AddRow(0, 10.0f);
    AddRow(0, 31.0f);
    AddRow(-1, 31.0f);
    AddRow(-1, 32.0f);
    Main(0).State = FakeMain::TipState::WaitMove;
    Main(0).isTipEnd = true;
    director.WaitMoveTime[0] = 5.0f;
    // The main cursor goes by the rows' own times, 10 being before 30 and 31 not, while the free
    // cursor goes by entry times. A wait under way is dropped, since its time belongs to the old
    // position.
    director.Seek(30.0f);
    EXPECT_EQ(director.TipMoveId[0], 1);
    EXPECT_EQ(Main(0).State, FakeMain::TipState::Ready);
    EXPECT_FALSE(Main(0).isTipEnd);
    EXPECT_FLOAT_EQ(director.WaitMoveTime[0], 0.0f);
    EXPECT_EQ(director.TipPoolMoveId, 1) << "31 - 1.5 is before 30, 32 - 1.5 is not";
    director.TipPoolReset();
    EXPECT_EQ(director.TipMoveId[0], 0);
    EXPECT_EQ(director.TipPoolMoveId, 0);
    EXPECT_EQ(Main(0).calls.back(), "reset");
}

}  // namespace
}  // namespace rhythm_test
