/*
 * Checks the song clock: how far it moves each frame, how it follows the music, and how song time
 * converts to real time and to track position. MusicLock::Step works out one step from the clock,
 * the music position and the frame length. NoteDeltaTimeUpdate applies that step and remembers the
 * real moment of the frame, which SongTimeAt later uses to place input between frames.
 * SpeedTrackPosReset turns the speed rows into a position table that has to be built before
 * TimeToPos, PosToTime or the fall note positions are read. The last test covers the field that
 * updates and clears the notes on screen.
 */
#include <gtest/gtest.h>

#include "RhythmFixture.h"
#include "core/settings/MGSetting.h"
#include "engine/base/Time.h"
#include "rhythm/BackgroundWord.h"
#include "rhythm/MusicLock.h"

namespace rhythm_test {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Switching the lock off leaves the tolerance rule alone: inside the tolerance the step is then
// exactly one frame, with no small correction added.
MusicLock::Options PartRule() {
    MusicLock::Options options;
    options.lockBetweenJumps = false;
    return options;
}

// Outside the tolerance the step is (music - clock + frame) / 2. For music 0.5 s ahead that is
// about 0.258 s. For music 0.5 s behind it would be about -0.242 s, so half a frame is used
// instead and the clock still moves forward. Notes therefore never see time go back.
TEST(MusicLockTest, TheToleranceRuleClosesHalfTheGapAndNeverRunsBackwards) {
    const struct {
        const char* name;
        double clock;
        std::optional<double> music;
        double step;
    } cases[] = {
        {"music ahead by 0.5 s", 9.5, 10.0, (10.0 - 9.5 + Frame) / 2.0},
        {"music behind by 0.5 s", 9.5, 9.0, Frame / 2.0},
        {"music far behind", 30.0, 2.0, Frame / 2.0},
        {"no music", 9.5, std::nullopt, Frame},
        {"music on its way to the output", -0.2, -0.19, Frame},
        {"within the tolerance", 9.5, 9.7, Frame},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MusicLock::Step(c.clock, c.music, Frame, PartRule()), c.step) << c.name;
    // A gap of exactly the tolerance after the frame is not corrected.
    EXPECT_DOUBLE_EQ(MusicLock::Step(-0.25, 0.3, 0.25, PartRule()), 0.25);
    // -0.25 and 0.25 are exact in binary and add up to zero, so the gap after the frame is the
    // music value itself. That lets the two calls sit on either side of the 0.3 s limit without
    // rounding getting in the way.
    EXPECT_DOUBLE_EQ(MusicLock::Step(-0.25, 0.3000001, 0.25, PartRule()), (0.3000001 + 0.25 + 0.25) / 2.0);
    // The same jumps with the lock on.
    EXPECT_DOUBLE_EQ(MusicLock::Step(9.5, 10.0, Frame), (10.0 - 9.5 + Frame) / 2.0);
    EXPECT_DOUBLE_EQ(MusicLock::Step(9.5, 9.0, Frame), Frame / 2.0);
}

TEST(MusicLockTest, BetweenJumpsTheClockStepsTowardTheMusicWithinATenthOfAFrame) {
    // 10 ms behind the music: a tenth of the gap, capped at a tenth of the frame.
    EXPECT_NEAR(MusicLock::Step(1.0, 1.0 + Frame + 0.01, Frame), Frame + 0.001, 1e-12);
    // A tenth of 0.2 s is 0.02 s, more than the cap of a tenth of a frame, about 0.0017 s, so the
    // clock runs at 1.1 or 0.9 of its normal step. The gap is kept under 0.3 s, because a larger
    // one would cause a jump.
    EXPECT_NEAR(MusicLock::Step(1.0, 1.0 + Frame + 0.2, Frame), Frame * 1.1, 1e-12);
    EXPECT_NEAR(MusicLock::Step(1.0, 1.0 + Frame - 0.2, Frame), Frame * 0.9, 1e-12);
    EXPECT_NEAR(MusicLock::Step(1.0, 1.0 + Frame, Frame), Frame, 1e-12);
    // The locked step follows the music's rate.
    MusicLock::Options fast;
    // At this rate the music moves 1.5 frames per frame, so the gap is zero and the step is 1.5 *
    // Frame. With the rate left at 1, half a frame would count as lag and the step would be 1.05 *
    // Frame.
    fast.rate = 1.5;
    EXPECT_NEAR(MusicLock::Step(1.0, 1.0 + 1.5 * Frame, Frame, fast), 1.5 * Frame, 1e-12);
}

class PlayClockTest : public RhythmFixture {};

// Without music the step is the plain frame time. With no speed rows the track position is time
// times FallSpeed, here 1.25 * 100.
TEST_F(PlayClockTest, AFrameAdvancesTheClockAndTheTrackPosition) {
    MGSysteam::FallSpeed = 100.0f;
    SetFrameTime(0.25);
    SetClock(1.0);
    const float step = Clock().NoteDeltaTimeUpdate(1.0, std::nullopt);
    EXPECT_FLOAT_EQ(step, 0.25f);
    EXPECT_FLOAT_EQ(Clock().NoteDeltaTime, 0.25f);
    EXPECT_FLOAT_EQ(Clock().gameDeltaTime, 0.25f);
    EXPECT_DOUBLE_EQ(Clock().GameTimer, 1.25);
    EXPECT_FLOAT_EQ(Clock().GameTimerPos, 125.0f);
}

// Input is judged at its own time: a moment of the backend's clock between the clock's last two
// frames maps onto the song time between them.
TEST_F(PlayClockTest, AMomentBetweenTwoFramesMapsOntoTheSongTimeBetweenThem) {
    SetFrameTime(0.02);
    SetClock(5.0);
    EXPECT_EQ(Clock().SongTimeAt(engine::Time::RealtimeSinceStartup() - 1.0), 5.0) << "no frame yet";
    StepFrame();
    const double before = engine::Time::RealtimeSinceStartup();
    // StepFrame moves the real clock first, then this call ties that moment to the new song time:
    // 5.02 at the first moment and 5.04 at the second. A quarter of the way between them is 5.025.
    Clock().NoteDeltaTimeUpdate(Clock().GameTimer, std::nullopt);
    StepFrame();
    const double after = engine::Time::RealtimeSinceStartup();
    Clock().NoteDeltaTimeUpdate(Clock().GameTimer, std::nullopt);
    EXPECT_NEAR(Clock().GameTimer, 5.04, 1e-12);
    EXPECT_NEAR(Clock().SongTimeAt(before + 0.25 * (after - before)), 5.025, 1e-9);
    EXPECT_NEAR(Clock().SongTimeAt(before - 1.0), 5.02, 1e-9) << "before the frames: the earlier one";
    EXPECT_NEAR(Clock().SongTimeAt(after + 1.0), 5.04, 1e-9) << "after the last frame: the clock now";
    // Where the clock will reach a song time, going on at its rate (0.02 s a frame of 1/60 s).
    EXPECT_NEAR(Clock().RealtimeOfSongTime(5.14), after + 0.1 / (0.02 * 60.0), 1e-9);
    // A paused frame holds the clock: the moments of that frame all map onto it.
    StepFrame();
    Clock().Hold();
    EXPECT_NEAR(Clock().SongTimeAt(engine::Time::RealtimeSinceStartup() - 0.001), 5.04, 1e-9);
    // A clock set (a seek) keeps the moments of its frame at the new time.
    Clock().SetTime(9.0);
    EXPECT_EQ(Clock().SongTimeAt(engine::Time::RealtimeSinceStartup() - 0.001), 9.0);
}

// A busy device's frames last longer than the frame loop's cap on its delta (0.1 s): the clock steps
// each frame's real length, so it stays on the music it is locked to, never jumps, and a moment
// between two frames maps onto the song time heard then.
TEST_F(PlayClockTest, FramesLongerThanTheLoopsCapKeepTheClockOnTheMusic) {
    MGControlSystem::SetFrameTimeSource(nullptr);
    constexpr double Slow = 0.25;
    // If the frame were not longer than the cap, the test would pass without exercising the long
    // frame case.
    ASSERT_GT(Slow, GetEngine().MaxDeltaTime());
    SetFrameDelta(Slow);
    StepFrame();
    const double start = engine::Time::RealtimeSinceStartup();
    SetClock(2.0);
    const auto heard = [start] { return 2.0 + (engine::Time::RealtimeSinceStartup() - start); };
    double before = 0.0;
    // A clock limited to 0.1 s would fall 0.15 s behind on each frame and pass the 0.3 s tolerance
    // within a few, which would show as a jump. The allowed deviation per step is the lock's own
    // cap, a tenth of the frame.
    for (int frame = 0; frame < 40; ++frame) {
        before = engine::Time::RealtimeSinceStartup();
        StepFrame();
        const float step = Clock().NoteDeltaTimeUpdate(Clock().GameTimer, heard());
        EXPECT_NEAR(step, Slow, 0.1 * Slow) << "frame " << frame << ": a locked step, no jump";
    }
    EXPECT_NEAR(Clock().GameTimer, heard(), 1e-3);
    // The variable still holds the moment before the last StepFrame, so this point lies inside the
    // last frame, 40 percent of the way through.
    const double between = before + 0.4 * Slow;
    EXPECT_NEAR(Clock().SongTimeAt(between), 2.0 + (between - start), 1e-3);
}

// The tolerance scales with the play speed, 0.3 * 1.5 = 0.45 s. After the reset the same 0.4 s gap
// is outside 0.3 s and the step grows to about 0.217 s. The clock is set again in between because
// the first update moved it.
TEST_F(PlayClockTest, AWiderPlaySpeedToleranceAppliesUntilReset) {
    MGControlSystem::SetEditPlaySpeed(1.5f);
    Clock().LockToMusic = false;
    SetFrameTime(Frame);
    SetClock(9.6);
    // A gap of 0.4 s is inside 0.45 s.
    EXPECT_FLOAT_EQ(Clock().NoteDeltaTimeUpdate(9.6, 10.0 + Frame), static_cast<float>(Frame));
    MGControlSystem::ResetPlaySpeed();
    SetClock(9.6);
    EXPECT_GT(Clock().NoteDeltaTimeUpdate(9.6, 10.0 + Frame), static_cast<float>(Frame));
}

// A lead of 200 units at speed 180 is 1.111 s, so the wait is 1111 ms and the clock starts at
// minus that, reaching zero when the wait is over. The play speed is changed beforehand to show
// that BeginLeadIn puts it and the tolerance back.
TEST_F(PlayClockTest, LeadInStartsTheClockAtMinusTheLargerLead) {
    MGSysteam::NoteDelayTimeReset();
    MGControlSystem::SetEditPlaySpeed(2.0f);
    const int wait = Clock().BeginLeadIn(MGSysteam::WordLead(), MGSysteam::FallLead());
    EXPECT_EQ(wait, 1111);
    EXPECT_NEAR(Clock().GameTimer, -200.0 / 180.0, 1e-6);
    EXPECT_TRUE(Clock().MGUpdate);
    EXPECT_FALSE(MGSysteam::Pause);
    EXPECT_FLOAT_EQ(MGControlSystem::EditPlaySpeed(), 1.0f);
    EXPECT_FLOAT_EQ(MGControlSystem::deltaTimeCorrectValue(), 0.3f);
}

// 200 / 340 - 0.5 is about 0.0882 s, and the wait drops the fraction of a millisecond to give 88.
TEST_F(PlayClockTest, LeadInWithTheFastestSpeedsAndAnOffset) {
    MGSysteam::SetWordSpeedLv(7.0f);
    MGSysteam::SetFallSpeedLv(7.0f);
    MGSetting::SetBgDelay(-0.5f);
    MGSysteam::NoteDelayTimeReset();
    EXPECT_EQ(Clock().BeginLeadIn(MGSysteam::WordLead(), MGSysteam::FallLead()), 88);
    EXPECT_NEAR(Clock().GameTimer, -(200.0 / 340.0 - 0.5), 1e-6);
}

// Here the offset exceeds the lead, 200 / 340 - 0.7 being about -0.112 s. The wait cannot be
// negative and becomes 0, while the clock starts at +0.112 s so that the offset is kept. The last
// check shows truncation: 1.9 ms becomes 1.
TEST_F(PlayClockTest, ANegativeLeadStartsTheMusicAtOnce) {
    MGSysteam::SetWordSpeedLv(7.0f);
    MGSysteam::SetFallSpeedLv(7.0f);
    MGSetting::SetBgDelay(-0.7f);
    MGSysteam::NoteDelayTimeReset();
    const float lead = std::max(MGSysteam::WordLead(), MGSysteam::FallLead());
    ASSERT_LT(lead, 0.0f);
    EXPECT_EQ(Clock().BeginLeadIn(MGSysteam::WordLead(), MGSysteam::FallLead()), 0);
    EXPECT_NEAR(Clock().GameTimer, -lead, 1e-6);
    EXPECT_EQ(MGControlSystem::LeadInMilliseconds(-3.0f), 0);
    EXPECT_EQ(MGControlSystem::LeadInMilliseconds(0.0019f), 1);
}

std::vector<GameNoteData> SpeedRows(std::vector<std::tuple<float, int, float>> rows) {
    std::vector<GameNoteData> result;
    for (const auto& [time, type, rate] : rows) {
        GameNoteData row;
        row.time = time;
        row.Type = type;
        row.NoteValue = rate;
        result.push_back(row);
    }
    return result;
}

// Rows of Type 4 change the speed and the Type 1 row is skipped. The table holds the position at
// each change: 2 s at 100 gives 200, then 2 s at half speed adds 100. Past the last change the
// rate 2 continues, so 5 s is at 500, and before the first one the rate is 1, even for negative
// times.
TEST_F(PlayClockTest, SpeedTrackMapsTimeAndPosition) {
    MGSysteam::FallSpeed = 100.0f;
    MGSysteam::SpeedNoteDatas = SpeedRows({{2.0f, 4, 0.5f}, {4.0f, 4, 2.0f}, {3.0f, 1, 9.0f}});
    Clock().SpeedTrackPosReset();
    EXPECT_EQ(Clock().SpeedTrackPos(), (std::vector<float>{200.0f, 300.0f}));
    EXPECT_TRUE(Log().Contains("SpeedNoteDatas: 2"));
    const std::pair<float, float> times[] = {{1.0f, 100.0f}, {2.0f, 200.0f}, {3.0f, 250.0f},
                                             {4.0f, 300.0f}, {5.0f, 500.0f}, {-1.0f, -100.0f}};
    for (const auto& [time, position] : times) {
        EXPECT_FLOAT_EQ(Clock().TimeToPos(time), position) << time;
        EXPECT_FLOAT_EQ(Clock().PosToTime(position), time) << position;
    }
    // The rate in force: kept before the first change.
    Clock().SpeedTrackTimeRate = 7.0f;
    // Before the first change the stored rate is left untouched, so whoever starts a song has to
    // set the initial rate. A change counts from its exact time on, as 4.0 shows.
    Clock().SpeedTrackTimeRateUpdate(1.0f);
    EXPECT_FLOAT_EQ(Clock().SpeedTrackTimeRate, 7.0f);
    Clock().SpeedTrackTimeRateUpdate(3.0f);
    EXPECT_FLOAT_EQ(Clock().SpeedTrackTimeRate, 0.5f);
    Clock().SpeedTrackTimeRateUpdate(4.0f);
    EXPECT_FLOAT_EQ(Clock().SpeedTrackTimeRate, 2.0f);
}

// The distance is the note's track position minus the clock's. For 4.0 s it is 300 - 100 = 200,
// which still counts as in range, while 4.1 s gives 205 and is too early. A note whose time has
// passed gets a negative distance and moves on beyond the line.
TEST_F(PlayClockTest, FallingNotesAreMadeTwoHundredUnitsAheadAndContinuePastTheLine) {
    MGSysteam::FallSpeed = 100.0f;
    MGSysteam::SpeedNoteDatas = SpeedRows({{2.0f, 4, 0.5f}});
    Clock().SpeedTrackPosReset();
    SetClock(1.0);
    Clock().GameTimerPos = Clock().TimeToPos(1.0f);
    EXPECT_FLOAT_EQ(Clock().GetFallNotePos(3.0f), 150.0f);
    EXPECT_TRUE(Clock().CheckCreationFallNote(4.0f));  // 300 - 100
    EXPECT_FALSE(Clock().CheckCreationFallNote(4.1f));
    EXPECT_FLOAT_EQ(Clock().GetFallNotePos(0.5f), -50.0f);
}

class CountingWord : public BackgroundWord {
public:
    void NoteUpdate() override { ++updates; }
    int updates = 0;
};

// The field holds plain pointers to these local objects, so its lists have to be emptied before
// the test returns. ClearActiveNote ends the notes with -2, whereas Clear just forgets them, which
// is why the first note's list of endings does not grow the second time.
TEST_F(PlayClockTest, TheFieldsUpdateStepsTheNotesOnScreenAndDropsTheEndedOnes) {
    TestNote first;
    TestNote ended;
    TestNote fall(NoteType::Normal, NoteMoveType::FallNote);
    CountingWord word;
    SetClock(0.0);
    first.Spawn(10.0f);
    ended.Spawn(10.0f);
    fall.Spawn(10.0f);
    ended.DelNote(1);
    word.MyStatus = BackgroundWord::Status::Normal;
    Field().ActiveNoteList = {&first, &ended};
    Field().ActiveFallNoteList = {&fall};
    Field().ActiveBgNoteList = {&word};

    Field().NoteUpdate();
    EXPECT_EQ(Field().ActiveNoteList, std::vector<BasisNote*>{&first});
    EXPECT_EQ(word.updates, 1);
    word.MyStatus = BackgroundWord::Status::Death;
    Field().NoteUpdate();
    EXPECT_TRUE(Field().ActiveBgNoteList.empty());

    Field().ClearActiveNote();
    EXPECT_EQ(first.endings, std::vector<int>{-2});
    EXPECT_EQ(fall.endings, std::vector<int>{-2});
    EXPECT_FALSE(Field().AnyNoteOnScreen());

    Field().ActiveNoteList = {&first};
    Field().Clear();
    EXPECT_TRUE(Field().ActiveNoteList.empty());
    EXPECT_EQ(first.endings.size(), 1u);
    SetClock(5.0);
    Clock().GameEndClear();
    EXPECT_EQ(Clock().GameTimer, 0.0);
}

}  // namespace
}  // namespace rhythm_test
