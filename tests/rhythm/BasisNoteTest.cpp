/*
 * Tests how a note is judged against the song clock: timing windows, late misses, automatic play,
 * hold ticks and the reuse of a note object. A test spawns a note at a time in seconds, sets the
 * clock and calls NoteUpdate or a hold method. It then checks the note's endings, the score
 * counts, and the effects and sounds that the fixture collects from the MGSysteam signals. Hold
 * tests share a one-second hold with three ticks, and Run moves it through small frames as a game
 * loop would.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RhythmFixture.h"
#include "core/settings/MGSetting.h"

namespace rhythm_test {
namespace {

// The clock exactly `checkTime` past a note at time 0 (no timing offset).
double ClockAt(float checkTime) {
    return static_cast<double>(checkTime);
}

// The smallest float greater than the value, used to step just over a window's bound. It aims at
// 1, so it moves upwards only for values below 1.
float Above(float value) {
    return std::nextafter(value, 1.0f);
}

class BasisNoteTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        // Clears the tallies, so the counts in a test start from zero.
        MGSysteam::BaseScoreReset(100);
        MGSysteam::HitNoteFX.Connect([this](int fx, BasisNote&) { effects.push_back(fx); });
        MGSysteam::ComboSetEvent.Connect([this](int grade) { comboGrades.push_back(grade); });
        MGSysteam::HitNoteSE.Connect([this] { ++tapSounds; });
        MGSysteam::HitNoteSE_Drag.Connect([this] { ++dragSounds; });
    }
    // In these tests a miss sends effect -1 and combo grade 0, a Good effect 0, and the best
    // judgement effect 3 and combo grade 4. The two lists use different scales, so don't compare
    // them with each other.
    std::vector<int> effects;
    std::vector<int> comboGrades;
    int tapSounds = 0;
    int dragSounds = 0;
};

TEST_F(BasisNoteTest, WindowsByMotionType) {
    TestNote word;
    EXPECT_EQ(
        (std::vector<float>{word.PerfectSTime(), word.PerfectTime(), word.GreatTime(), word.GoodTime()}),
        (std::vector<float>{0.06f, 0.10f, 0.15f, 0.20f}));
    // Falling notes are judged more strictly in all four windows; Down keeps the wider Good window
    // of 0.20.
    TestNote fall(NoteType::Normal, NoteMoveType::FallNote);
    EXPECT_EQ(
        (std::vector<float>{fall.PerfectSTime(), fall.PerfectTime(), fall.GreatTime(), fall.GoodTime()}),
        (std::vector<float>{0.04f, 0.06f, 0.10f, 0.15f}));
    TestNote down(NoteType::Normal, NoteMoveType::Down);
    EXPECT_EQ(down.GoodTime(), 0.20f);
}

TEST_F(BasisNoteTest, TheLateMissComesTheFrameAfterTheGoodWindowCloses) {
    for (NoteMoveType move : {NoteMoveType::WordNote, NoteMoveType::FallNote}) {
        TestNote note(NoteType::Normal, move);
        note.Spawn(0.0f);
        // The bound itself still belongs to the window: at exactly GoodTime the note lives, and
        // one float step later it's missed.
        SetClock(ClockAt(note.GoodTime()));
        note.NoteUpdate();
        EXPECT_EQ(note.MyStatus, NoteStatus::Normal);
        SetClock(ClockAt(Above(note.GoodTime())));
        note.NoteUpdate();
        EXPECT_EQ(note.MyStatus, NoteStatus::Death);
        EXPECT_EQ(note.endings, std::vector<int>{0});
    }
    EXPECT_EQ(MGSysteam::Miss(), 2);
    EXPECT_EQ(effects, (std::vector<int>{-1, -1}));
    EXPECT_EQ(comboGrades, (std::vector<int>{0, 0}));
    EXPECT_EQ(tapSounds, 0);
}

TEST_F(BasisNoteTest, ATouchedArrowThatWasNeverFlickedIsGoodWhenTheWindowCloses) {
    TestNote arrow(NoteType::ArrowNote);
    // The last argument is the note's value and its meaning depends on the type: an angle for
    // arrows, a length for holds.
    arrow.Spawn(0.0f, {}, 90.0f);
    EXPECT_EQ(arrow.ArrowNoteAngle, 90);
    // DelayDeath marks a note that was touched but not yet judged. When the window closes, an
    // arrow in this state still earns a Good, while a drag note is missed.
    arrow.MyStatus = NoteStatus::DelayDeath;
    TestNote drag(NoteType::DragNote);
    drag.Spawn(0.0f);
    drag.MyStatus = NoteStatus::DelayDeath;
    SetClock(ClockAt(Above(0.2f)));
    arrow.NoteUpdate();
    drag.NoteUpdate();
    EXPECT_EQ(arrow.endings, std::vector<int>{1});
    EXPECT_EQ(drag.endings, std::vector<int>{0});
    // Counts runs from the best judgement to the worst, so these are one Good and one Miss.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(effects, (std::vector<int>{0, -1}));
}

TEST_F(BasisNoteTest, AutomaticPlayJudgesEachNoteAtItsOwnTimeHoweverLateTheFrame) {
    MGSetting::AutoPlay = true;
    // Frames that read the note on its time, past each window's bound, or a whole second late.
    const float frames[] = {0.0f, 0.06f, Above(0.06f), 0.10f, 0.15f, 0.20f, Above(0.20f), 1.0f};
    for (NoteMoveType move : {NoteMoveType::WordNote, NoteMoveType::FallNote}) {
        for (float checkTime : frames) {
            // Score, lists and tap counter are reset for each of the 16 notes, so each must
            // produce exactly one judgement by itself.
            MGSysteam::BaseScoreReset(100);
            effects.clear();
            comboGrades.clear();
            tapSounds = 0;
            TestNote note(NoteType::Normal, move);
            note.Spawn(0.0f);
            SetClock(ClockAt(checkTime));
            note.NoteUpdate();
            // Even a frame a whole second late gives the best result. Automatic play therefore has
            // to come before the late miss, which would otherwise take the note once its window
            // has closed.
            EXPECT_EQ(note.endings, std::vector<int>{3}) << checkTime;
            EXPECT_EQ(effects, std::vector<int>{3}) << checkTime;
            EXPECT_EQ(comboGrades, std::vector<int>{4}) << checkTime;
            EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0})) << checkTime;
            EXPECT_EQ(tapSounds, 1) << checkTime;
        }
    }
    EXPECT_TRUE(MGSysteam::AutoPlayUsed());
}

TEST_F(BasisNoteTest, AutomaticPlayWaitsForTheNotesTime) {
    MGSetting::AutoPlay = true;
    TestNote note;
    note.Spawn(1.0f);
    // Just 0.01 s early, well inside the best window, yet the note must wait. The play isn't
    // marked as automatic until a note is really taken.
    SetClock(0.99);
    note.NoteUpdate();
    EXPECT_EQ(note.MyStatus, NoteStatus::Normal);
    EXPECT_FALSE(MGSysteam::AutoPlayUsed());
    TestNote drag(NoteType::DragNote);
    // Already due at the clock of 0.99, so a single update takes it, with the drag sound.
    drag.Spawn(0.5f);
    drag.NoteUpdate();
    EXPECT_EQ(dragSounds, 1);
}

TEST_F(BasisNoteTest, TheTimingOffsetMovesTheNotesMoment) {
    MGSetting::SetBgDelay(0.1f);
    // The play reads the offset once, when it starts.
    MGSysteam::NoteDelayTimeReset();
    TestNote note;
    note.Spawn(2.0f);
    EXPECT_FLOAT_EQ(note.MusicTime(), 2.0f);
    // The offset is subtracted from the chart time: 2.0 - 0.1 = 1.9. At a clock of 1.9 the note is
    // thus exactly on time, while MusicTime still gives the charted 2.0.
    EXPECT_FLOAT_EQ(note.musicTimeNoBgDelay, 1.9f);
    SetClock(1.9);
    EXPECT_NEAR(note.CheckTime(), 0.0f, 1e-6);
}

class HoldTest : public BasisNoteTest {
protected:
    void SetUp() override {
        BasisNoteTest::SetUp();
        // A beat lasts 60 / 120 = 0.5 s, so a tick comes every half beat.
        MGSysteam::BPM = 120.0f;  // ticks every 0.25 s
        // Emptied so that no tempo entry competes with the BPM set above.
        MGSysteam::BPMNoteDatas->clear();
    }
    // A word hold at time 10 lasting 1 s: ticks at 0, 0.25 and 0.5.
    void SpawnHold(TestNote& hold) { hold.Spawn(10.0f, {}, 1.0f); }
    // Steps at 120 frames per second, setting the clock and the frame's delta together because the
    // hold uses both. The small margin keeps the last frame despite rounding in the summed time. A
    // held finger is reported after the update, and only while the note still lives, since the
    // update may have ended it.
    void Run(TestNote& hold, double from, double to, bool holding) {
        for (double t = from; t <= to + 1e-9; t += 1.0 / 120.0) {
            SetClock(t);
            Clock().NoteDeltaTime = 1.0f / 120.0f;
            hold.NoteUpdate();
            if (holding && hold.MyStatus == NoteStatus::Normal)
                hold.CheckHoldNoteOn();
        }
    }
};

TEST_F(HoldTest, AHoldPressedEarlyScoresItsHeadAtOnce) {
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    // The hold lasts until 11.0, but its last tick is at 0.5: the list has none at 0.75 or at the
    // end.
    EXPECT_EQ(hold.HoldTimeList, (std::vector<float>{0.0f, 0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(hold.HoldEndTime, 11.0f);
    SetClock(9.85);
    EXPECT_TRUE(hold.HoldNoteHit());
    EXPECT_TRUE(hold.isHoldAction);
    EXPECT_EQ(hold.isHoldOn, 1);
    // Pressed 0.15 s early, the head still gets the best judgement, without waiting for its time.
    EXPECT_EQ(MGSysteam::Perfect_P(), 1);
    EXPECT_EQ(effects, std::vector<int>{3});
    // A second finger scores nothing more now.
    EXPECT_FALSE(hold.HoldNoteHit());
    // The second press returns false but is counted, so lifting one of the two fingers leaves the
    // hold held.
    EXPECT_EQ(hold.isHoldOn, 2);
}

TEST_F(HoldTest, AHoldNeverTouchedLosesEveryTick) {
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    Run(hold, 9.9, 10.1, false);
    // From its time on it runs released.
    EXPECT_TRUE(hold.isHoldAction);
    EXPECT_EQ(hold.isHoldOn, 0);
    EXPECT_EQ(MGSysteam::Miss(), 0);
    // A tick is given up only when the next one is due: the head is lost at 10.25 and the second
    // tick at 10.5. The third has no successor and is lost in the clear at the end, which brings
    // the misses to 3.
    Run(hold, 10.1, 10.3, false);  // the second tick's time: the first is missed
    EXPECT_EQ(MGSysteam::Miss(), 1);
    Run(hold, 10.3, 10.9, false);  // the last tick is never missed this way
    EXPECT_EQ(MGSysteam::Miss(), 2);
    EXPECT_EQ(hold.MyStatus, NoteStatus::Normal);
    Run(hold, 10.9, 11.05, false);  // past the length: the clear, then the end
    EXPECT_EQ(MGSysteam::Miss(), 3);
    EXPECT_EQ(hold.endings, std::vector<int>{-1});
    EXPECT_EQ(MGSysteam::Combo(), 0);
}

TEST_F(HoldTest, AHoldHeldToItsEndLosesNothing) {
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    SetClock(10.0);
    hold.HoldNoteHit();
    Run(hold, 10.0, 11.05, true);
    // The head comes from the press at 10.0, the other two from the held finger during Run.
    EXPECT_EQ(Counts(), (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(hold.endings, std::vector<int>{-1});
    EXPECT_EQ(MGSysteam::Combo(), 3);
    // The timer adds up frame lengths, so it may be a few frames of 1/120 s away from the full
    // second.
    EXPECT_NEAR(hold.HoldTimer, 1.0f, 0.03f);
}

TEST_F(HoldTest, TheClearMissesEveryRemainingTickInOneStep) {
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    SetClock(10.0);
    hold.HoldNoteHit();
    hold.HoldNoteClear();
    // Of three ticks one was scored, so the clear counts two misses, but it sends just one miss
    // effect and one combo break for both.
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 2}));
    EXPECT_EQ(effects, (std::vector<int>{3, -1}));
    EXPECT_EQ(comboGrades, (std::vector<int>{4, 0}));
    // No ticks are left, so a second clear changes nothing.
    hold.HoldNoteClear();
    EXPECT_EQ(MGSysteam::Miss(), 2);
}

TEST_F(HoldTest, FingersAreCountedWhileTheHoldLives) {
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    hold.HoldNoteOn();
    hold.HoldNoteOn();
    hold.HoldNoteOff();
    EXPECT_EQ(hold.isHoldOn, 1);
    hold.HoldNoteOff();
    // One lift more than there were presses: the count stops at 0, so the next press brings it to
    // 1 again.
    hold.HoldNoteOff();
    EXPECT_EQ(hold.isHoldOn, 0);
    hold.HoldNoteOn();
    hold.DelNote(-1);
    // After DelNote the count is frozen. The press and the lift are both ignored, and it stays at
    // the 1 it had before.
    hold.HoldNoteOn();
    hold.HoldNoteOff();
    EXPECT_EQ(hold.isHoldOn, 1);
    EXPECT_FALSE(hold.HoldNoteHit());
}

TEST_F(HoldTest, AutomaticPlayHoldsEveryTick) {
    MGSetting::AutoPlay = true;
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    Run(hold, 9.9, 11.05, false);
    EXPECT_EQ(Counts(), (std::vector<int>{3, 0, 0, 0, 0}));
    // Only the head makes a tap sound; the later ticks score silently.
    EXPECT_EQ(tapSounds, 1);
}

TEST_F(HoldTest, AutomaticPlayTakesEveryTickDueInASlowFrameAndAHoldOfNoLength) {
    MGSetting::AutoPlay = true;
    // One frame a third of a second after the hold's time takes its head and its second tick; the
    // frame past its end the last, before the end.
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    SetClock(10.3);
    hold.NoteUpdate();
    // At 10.3 the ticks at 10.0 and 10.25 are due and the one at 10.5 is not.
    EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 0, 0, 0}));
    SetClock(11.2);
    hold.NoteUpdate();
    EXPECT_EQ(Counts(), (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(hold.endings, std::vector<int>{-1});
    // A hold of length 0: its head, taken in the frame that reads it past its time, then its end.
    MGSysteam::BaseScoreReset(100);
    TestNote instant(NoteType::HoldNote);
    instant.Spawn(12.0f, {}, 0.0f);
    // Even without length a hold has its head tick, so it can be scored once before it ends.
    ASSERT_EQ(instant.HoldTimeList, std::vector<float>{0.0f});
    SetClock(12.02);
    instant.NoteUpdate();
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(instant.endings, std::vector<int>{-1});
    EXPECT_EQ(MGSysteam::Combo(), 1);
}

TEST_F(HoldTest, AHeldHoldScoresEveryTickDueSinceTheLastFrameAndUntilItsLift) {
    TestNote hold(NoteType::HoldNote);
    SpawnHold(hold);
    SetClock(10.0);
    hold.HoldNoteHit();
    // A slow frame: both ticks whose time came score.
    hold.ScoreTicksUntil(hold.CheckTimeAt(10.6));
    EXPECT_EQ(Counts(), (std::vector<int>{3, 0, 0, 0, 0}));
}

TEST_F(BasisNoteTest, ASpawnStartsANewLife) {
    TestNote hold(NoteType::HoldNote);
    hold.Spawn(10.0f, {}, 1.0f);
    // Leaves traces of a first life in the finger count, the running state and the timer, which
    // the next Spawn must wipe.
    hold.HoldNoteOn();
    hold.HoldNoteAction();
    hold.HoldTimer = 0.5f;
    const uint32_t first = hold.SpawnId();
    hold.DelNote(-2);
    hold.Spawn(20.0f, {}, 2.0f);
    // The ID grows with each spawn, so a number remembered from the first life no longer matches
    // the reused object.
    EXPECT_GT(hold.SpawnId(), first);
    EXPECT_EQ(hold.MyStatus, NoteStatus::Normal);
    EXPECT_FALSE(hold.isHoldAction);
    EXPECT_EQ(hold.isHoldOn, 0);
    EXPECT_EQ(hold.HoldTimer, 0.0f);
    EXPECT_EQ(hold.HoldTimeListId, 0);
    EXPECT_FLOAT_EQ(hold.HoldLength, 2.0f);
}

// Records the two ways a note can go: an ending sequence with its number, or immediate
// deactivation.
class RecordingNote : public TestNote {
public:
    void Deactivate() override { deactivated = true; }
    void DelNote_action(int FXID) override { sequences.push_back(FXID); }
    bool deactivated = false;
    std::vector<int> sequences;
};

TEST_F(BasisNoteTest, DelNoteBelowMinusOneDeactivatesAtOnce) {
    RecordingNote note;
    note.Spawn(0.0f);
    // From -1 upwards the note runs its ending sequence and stays active for it. The call with -2
    // skips that, while both kinds of ending leave the note dead.
    note.DelNote(1);
    EXPECT_EQ(note.sequences, std::vector<int>{1});
    EXPECT_FALSE(note.deactivated);
    note.DelNote(-2);
    EXPECT_TRUE(note.deactivated);
    EXPECT_EQ(note.MyStatus, NoteStatus::Death);
}

TEST_F(BasisNoteTest, OutputFormsForChartWriters) {
    const struct {
        NoteType type;
        int typeText;
        std::string value;
    } cases[] = {
        {NoteType::BigNote, 5, "0"},     {static_cast<NoteType>(7), 1, "0"},
        {NoteType::Double, 2, "1"},      {NoteType::ArrowNote, 3, "350"},
        {NoteType::HoldNote, 4, "0.25"}, {NoteType::ShowNote2, 12, "0.25_(3, 2, 1)"},
        {NoteType::DragNote, 0, "0"},
    };
    // Each note gets an angle, a length and a triple at once, so a type that writes the wrong
    // field shows up. An arrow writes 350, a hold 0.25, ShowNote2 the length joined to the triple,
    // and a type number without a form of its own, 7, is written as 1.
    for (const auto& c : cases) {
        TestNote note(c.type);
        note.ArrowNoteAngle = 350;
        note.HoldLength = 0.25f;
        note.SPValue = {3, 2, 1};
        EXPECT_EQ(note.Type_OutFormat(), c.typeText);
        EXPECT_EQ(note.NoteValue_OutFormat(), c.value);
    }
}

}  // namespace
}  // namespace rhythm_test
