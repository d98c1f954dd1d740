/*
 * Checks how touches, flicks, holds, drags, the mouse and automatic play turn into grades. A
 * typical test spawns a note due at NoteAt, puts the clock at an offset from that time, sends
 * input to the touch area's judgement or runs NoteUpdate, and then reads the play's counts and the
 * note's status. The clock is placed by hand except in the last two tests, which let frames move
 * it. Some hits are not scored at once: arrows wait for a flick and early drags for the note's
 * time, so several tests look at the waiting state first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Touch.h"
#include "engine/events/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "rhythm/HitGrade.h"
#include "rhythm/HoldLookNote.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

// Offsets are added to this in double. Near 2.0 a float has coarser steps than near 0.2, so a
// float sum could move a case that stands exactly on a window's bound to the wrong side.
constexpr float NoteAt = 2.0f;

// The grade a play's counts show for one judged note; nothing when no count moved.
std::optional<HitGrade> JudgedGrade() {
    // The order must match the grades array below, since the same index is used in both.
    const std::vector<int> counts{MGSysteam::Perfect_P(), MGSysteam::Perfect(), MGSysteam::Great(),
                                  MGSysteam::Good(), MGSysteam::Miss()};
    const HitGrade grades[5] = {HitGrade::PerfectPlus, HitGrade::Perfect, HitGrade::Great, HitGrade::Good,
                                HitGrade::Miss};
    std::optional<HitGrade> found;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 1)
            found = grades[i];
        // A count of 2 means the single note was judged twice, which this reports even though the
        // search goes on.
        EXPECT_LE(counts[i], 1);
    }
    return found;
}

class NoteJudgementTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        PlayFieldFixture::SetUp();
        // The touch area starts (effects, locks, desktop flick distance) in the first frame.
        StepFrame();
        // From here on the tests decide where the clock stands. The tests that need it to run with
        // the frames set this to true again.
        driver->running = false;
    }
    // The clock `offset` seconds from the note's time, exactly as a float difference.
    static void ClockAt(float offset) { SetClock(static_cast<double>(NoteAt) + static_cast<double>(offset)); }
};

struct WindowCase {
    bool falling;
    // Seconds from the note's time: negative is early, positive late.
    float offset;
    // Empty when the note must not be judged at all.
    std::optional<HitGrade> grade;
};

// Test names may hold only letters, digits and underscores and must be unique, so sign and decimal
// point are turned into words and a whole number: -0.149 on a word note becomes WordEarly1490.
std::string NameOf(const ::testing::TestParamInfo<WindowCase>& info) {
    const float offset = info.param.offset;
    std::string name = std::string(info.param.falling ? "Fall" : "Word") + (offset < 0 ? "Early" : "Late");
    // Rounded, because 0.0601 in float may come out just under 601, and cutting it to 600 would
    // give the same name as 0.06.
    name += std::to_string(static_cast<int>(std::lround(std::abs(offset) * 10000.0f)));
    return name;
}

class TouchWindowTest : public NoteJudgementTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TouchWindowTest, ATouchAtAnOffsetGetsTheGradeOfTheWindowsStrictOnBothSides) {
    const WindowCase c = GetParam();
    BasisNote* note = nullptr;
    if (c.falling)
        note = &SpawnFall(Row(NoteType::Normal, NoteAt), 2);
    else
        note = &SpawnWord(Row(NoteType::Normal, NoteAt, {10.0f, 0.0f, 20.0f}));
    ClockAt(c.offset);
    // Touching the note's own position leaves the time as the only thing that can refuse the
    // touch.
    const engine::Vector3 at = note->WorldPosition();
    area->Judgement().TouchDown(0, at);
    EXPECT_EQ(JudgedGrade(), c.grade) << (c.falling ? "falling" : "word") << " offset " << c.offset;
    // A touch outside the windows must leave the note alive, so that it can still be judged later.
    EXPECT_EQ(note->MyStatus == NoteStatus::Death, c.grade.has_value());
}

using G = HitGrade;
// The windows end at 0.06, 0.1, 0.15 and 0.2 seconds for word notes and at 0.04, 0.06, 0.1 and
// 0.15 for falling ones. A touch exactly on a bound gets the next grade down: 0.06 is Perfect for
// a word note, and 0.2 is nothing.
INSTANTIATE_TEST_SUITE_P(
    Edges, TouchWindowTest,
    ::testing::Values(WindowCase{false, -0.2f, std::nullopt}, WindowCase{false, -0.19f, G::Good},
                      WindowCase{false, -0.15f, G::Good}, WindowCase{false, -0.149f, G::Great},
                      WindowCase{false, -0.1f, G::Great}, WindowCase{false, -0.099f, G::Perfect},
                      WindowCase{false, -0.06f, G::Perfect}, WindowCase{false, -0.059f, G::PerfectPlus},
                      WindowCase{false, 0.0f, G::PerfectPlus}, WindowCase{false, 0.059f, G::PerfectPlus},
                      WindowCase{false, 0.06f, G::Perfect}, WindowCase{false, 0.1f, G::Great},
                      WindowCase{false, 0.15f, G::Good}, WindowCase{false, 0.199f, G::Good},
                      WindowCase{false, 0.2f, std::nullopt}, WindowCase{true, -0.15f, std::nullopt},
                      WindowCase{true, -0.149f, G::Good}, WindowCase{true, -0.1f, G::Good},
                      WindowCase{true, -0.099f, G::Great}, WindowCase{true, -0.06f, G::Great},
                      WindowCase{true, -0.059f, G::Perfect}, WindowCase{true, -0.04f, G::Perfect},
                      WindowCase{true, -0.039f, G::PerfectPlus}, WindowCase{true, 0.039f, G::PerfectPlus},
                      WindowCase{true, 0.04f, G::Perfect}, WindowCase{true, 0.06f, G::Great},
                      WindowCase{true, 0.1f, G::Good}, WindowCase{true, 0.149f, G::Good},
                      WindowCase{true, 0.15f, std::nullopt}),
    NameOf);

class AutoWindowTest : public NoteJudgementTest, public ::testing::WithParamInterface<WindowCase> {};

// Whatever frame reads it, automatic play judges a note at its own time.
TEST_P(AutoWindowTest, AutomaticPlayTakesEveryNoteAtItsOwnTime) {
    const WindowCase c = GetParam();
    MGSetting::AutoPlay = true;
    BasisNote* note = nullptr;
    if (c.falling)
        note = &SpawnFall(Row(NoteType::Normal, NoteAt), 1);
    else
        note = &SpawnWord(Row(NoteType::Normal, NoteAt));
    ClockAt(c.offset);
    // No touch is sent: with AutoPlay on, the note's own update judges it.
    note->NoteUpdate();
    EXPECT_EQ(JudgedGrade(), c.grade) << (c.falling ? "falling" : "word") << " offset " << c.offset;
}

// Just before its time nothing happens. After it the grade is Perfect+ however late the frame is,
// even 0.5 seconds on a falling note, so automatic play must come before the check that would call
// such a note missed.
INSTANTIATE_TEST_SUITE_P(
    Edges, AutoWindowTest,
    ::testing::Values(WindowCase{false, -0.001f, std::nullopt}, WindowCase{false, 0.0f, G::PerfectPlus},
                      WindowCase{false, 0.06f, G::PerfectPlus}, WindowCase{false, 0.0601f, G::PerfectPlus},
                      WindowCase{false, 0.2001f, G::PerfectPlus}, WindowCase{true, 0.04f, G::PerfectPlus},
                      WindowCase{true, 0.06f, G::PerfectPlus}, WindowCase{true, 0.1501f, G::PerfectPlus},
                      WindowCase{true, 0.5f, G::PerfectPlus}),
    NameOf);

TEST_F(NoteJudgementTest, AnUntouchedNoteIsMissedOnTheFirstFrameAfterItsGoodWindowAndHidesASecondLater) {
    Note_Word2& note = SpawnWord(Row(NoteType::Normal, NoteAt));
    // At exactly 0.2 a touch no longer scores, but the note is not missed yet either. The miss
    // needs a time past the bound.
    ClockAt(0.2f);
    note.NoteUpdate();
    EXPECT_EQ(note.MyStatus, NoteStatus::Normal) << "exactly on the bound is not yet late";
    ClockAt(0.2001f);
    note.NoteUpdate();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(MGSysteam::Combo(), 0);
    EXPECT_TRUE(note.GetGameObject().ActiveSelf()) << "its end sequence runs";
    // The two steps, 0.9 and then 0.2 more, lie on either side of the one second the end sequence
    // takes. It goes on although the driver is stopped.
    StepSeconds(0.9);
    EXPECT_TRUE(note.GetGameObject().ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(note.GetGameObject().ActiveSelf()) << "a free slot of its pool again";
}

TEST_F(NoteJudgementTest, AFallingNoteIsTakenByATouchAnywhereAlongItsLaneWithinItsReach) {
    FallNote& note = SpawnFall(Row(NoteType::Normal, NoteAt), 1);
    // Well inside the time window, so the refused touch below can only be due to the distance.
    ClockAt(-0.05f);
    note.NoteUpdate();
    const engine::Vector3 at = note.WorldPosition();
    // The reach across the lane lies between the refused 45 and the accepted 35. The z values of
    // -200 and 300 are far apart on purpose, to show that depth is ignored.
    area->Judgement().TouchDown(0, {at.x + 45.0f, 0.0f, -200.0f});
    EXPECT_EQ(note.MyStatus, NoteStatus::Normal) << "45 units off along x is out of reach";
    area->Judgement().TouchDown(0, {at.x + 35.0f, 0.0f, 300.0f});
    EXPECT_EQ(note.MyStatus, NoteStatus::Death) << "depth does not matter";
}

struct FlickCase {
    int arrow;
    float direction;  // degrees clockwise from +z of the finger's move
    bool succeeds;
};

class FlickTest : public NoteJudgementTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTest, AFlickOnTheScreenScoresPerfectPlusWithinFortyFiveDegreesOfTheArrowAndGoodOnRelease) {
    const FlickCase c = GetParam();
    const engine::Vector3 at{20.0f, 0.0f, -10.0f};
    Note_Word2& note = SpawnWord(Row(NoteType::ArrowNote, NoteAt, at, static_cast<float>(c.arrow)));
    ASSERT_EQ(note.ArrowNoteAngle, c.arrow);
    ClockAt(0.0f);
    const float radians = c.direction * 3.14159265f / 180.0f;
    // Sine on x and cosine on z turn clockwise from +z: 0 degrees moves the finger 30 units along
    // z, 90 degrees 30 units along x.
    const engine::Vector3 to = at + engine::Vector3{std::sin(radians), 0.0f, std::cos(radians)} * 30.0f;
    // All three phases carry finger number 3, which ties the move and the release to the touch
    // that took the arrow.
    const engine::Touch down{3, ScreenOf(at), {}, engine::TouchPhase::Began};
    const engine::Touch moved{3, ScreenOf(to), {}, engine::TouchPhase::Moved};
    const engine::Touch up{3, ScreenOf(to), {}, engine::TouchPhase::Ended};
    area->Judgement().HandleTouches(std::span(&down, 1));
    EXPECT_EQ(note.MyStatus, NoteStatus::DelayDeath) << "the touch takes the arrow and waits for its flick";
    area->Judgement().HandleTouches(std::span(&moved, 1));
    if (c.succeeds) {
        // Scored during the move, without waiting for the finger to lift.
        EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0})) << "flicked toward " << c.direction;
        return;
    }
    // A move in the wrong direction neither scores nor costs anything yet. Only lifting the finger
    // settles the note, as Good.
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0})) << "flicked toward " << c.direction;
    area->Judgement().HandleTouches(std::span(&up, 1));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 1, 0})) << "released without a flick";
}

// The angle between the two directions counts the short way round the circle: arrow 350 with a
// flick toward 10 is 20 degrees apart and passes, and arrow 0 toward 320 is 40 apart. Toward 300
// from 350 is 50 and fails.
INSTANTIATE_TEST_SUITE_P(Angles, FlickTest,
                         ::testing::Values(FlickCase{0, 0.0f, true}, FlickCase{0, 40.0f, true},
                                           FlickCase{0, 60.0f, false}, FlickCase{0, 320.0f, true},
                                           FlickCase{90, 90.0f, true}, FlickCase{90, 130.0f, true},
                                           FlickCase{90, 180.0f, false}, FlickCase{350, 10.0f, true},
                                           FlickCase{350, 300.0f, false}, FlickCase{350, 340.0f, true}),
                         [](const ::testing::TestParamInfo<FlickCase>& info) {
                             return "Arrow" + std::to_string(info.param.arrow) + "Toward" +
                                    std::to_string(static_cast<int>(info.param.direction));
                         });

TEST_F(NoteJudgementTest, AnArrowTouchedButNeverFlickedIsGoodWhenTheWindowCloses) {
    // The last argument of Row depends on the note type: degrees for an arrow, seconds for a hold.
    Note_Word2& note = SpawnWord(Row(NoteType::ArrowNote, NoteAt, {}, 90.0f));
    ClockAt(0.0f);
    area->Judgement().TouchDown(1, note.WorldPosition());
    ASSERT_EQ(note.MyStatus, NoteStatus::DelayDeath);
    // Past the word note's 0.2 window. An untouched note would be a Miss here, but this one waits
    // in DelayDeath and so ends as Good.
    ClockAt(0.21f);
    note.NoteUpdate();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST_F(NoteJudgementTest, EachFingerHoldsTheHoldAndTheHeldLookLastsUntilTheLastFingerLifts) {
    Note_Word2& note = SpawnWord(Row(NoteType::HoldNote, NoteAt, {}, 1.0f));
    ClockAt(0.0f);
    area->Judgement().TouchDown(1, note.WorldPosition());
    area->Judgement().TouchDown(2, note.WorldPosition());
    // A count of fingers, not a flag, so that the first release does not end the hold.
    EXPECT_EQ(note.isHoldOn, 2);
    // The lock is kept for each finger, and both lead to the same note.
    EXPECT_EQ(area->Judgement().LockHoldNote(1), &note);
    EXPECT_EQ(area->Judgement().LockHoldNote(2), &note);
    EXPECT_EQ(MGSysteam::Perfect_P(), 1) << "the head once, whichever finger came first";
    const engine::Color white = engine::Color::White();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Releases by finger number. The colour turns grey only when the count reaches 0, which takes
    // the second release.
    area->Judgement().HoldRelease(1);
    EXPECT_EQ(note.isHoldOn, 1);
    EXPECT_EQ(note.NoteSprite->GetColor(), white) << "one finger still holds";
    area->Judgement().HoldRelease(2);
    EXPECT_EQ(note.isHoldOn, 0);
    EXPECT_EQ(note.NoteSprite->GetColor(), grey);
    EXPECT_EQ(area->Judgement().LockHoldNote(2), nullptr);
}

// The word and the falling hold show a press alike: the particles run from the first finger until
// the last lifts.
TEST_F(NoteJudgementTest, TheHoldParticlesOfBothKindsRunWhileTheHoldIsPressed) {
    HoldLookNote* notes[] = {&SpawnWord(Row(NoteType::HoldNote, NoteAt, {}, 1.0f)),
                             &SpawnFall(Row(NoteType::HoldNote, NoteAt, {}, 1.0f), 1)};
    ClockAt(0.0f);
    for (HoldLookNote* note : notes) {
        // With an empty list the loop over the particles would check nothing and pass.
        ASSERT_FALSE(note->HoldParticle.empty());
        note->HoldNoteOn();
        // The second press only raises the count; the particles must still be running after it.
        note->HoldNoteOn();
        EXPECT_EQ(note->isHoldOn, 2);
        for (const engine::ParticleSystem* particles : note->HoldParticle)
            EXPECT_TRUE(particles->IsEmitting());
        note->HoldNoteOff();
        EXPECT_EQ(note->isHoldOn, 1);
        note->HoldNoteOff();
        EXPECT_EQ(note->isHoldOn, 0);
    }
}

TEST_F(NoteJudgementTest, AHoldKeptToItsEndScoresEveryTickAndEndsWithoutALoss) {
    // Set before the spawn, because the tick list is already checked right after it.
    MGSysteam::BPM = 120.0f;  // ticks at 0, 0.25 and 0.5 of a 1-second hold
    Note_Word2& note = SpawnWord(Row(NoteType::HoldNote, NoteAt, {}, 1.0f));
    ASSERT_EQ(note.HoldTimeList.size(), 3u);
    // Pressed early, where a tap would be a Great. The head still counts as Perfect+, as the three
    // Perfect+ at the end show.
    ClockAt(-0.1f);
    area->Judgement().TouchDown(4, note.WorldPosition());
    for (float t = -0.1f; t <= 1.05f; t += 0.05f) {
        ClockAt(t);
        note.NoteUpdate();
        // The same finger as in the touch-down must keep the hold in each frame, after the note's
        // own update.
        area->Judgement().HoldKeep(4);
    }
    EXPECT_EQ(Counts(), (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(note.MyStatus, NoteStatus::Death);
}

TEST_F(NoteJudgementTest, ADelayedDragHitWhoseNoteWasTakenOffTheFieldNeverScores) {
    Note_Word2& note = SpawnWord(Row(NoteType::DragNote, NoteAt));
    ClockAt(-0.1f);
    // The finger passes 0.1 seconds early, so the hit is put on the pending list instead of being
    // scored.
    area->Judgement().DragPass(note.WorldPosition());
    ASSERT_EQ(note.MyStatus, NoteStatus::DelayDeath);
    ASSERT_EQ(area->Judgement().PendingHitCount(), 1u);
    // The play ends (or is retried): every note leaves the field at once.
    Field().ClearActiveNote();
    EXPECT_FALSE(note.GetGameObject().ActiveSelf());
    ClockAt(0.05f);
    // The clock now stands past the note's time, so the waiting hit is due in this frame. It must
    // be dropped, not scored and not kept for later, as the empty list below shows.
    StepFrame();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(area->Judgement().PendingHitCount(), 0u);
}

TEST_F(NoteJudgementTest, ADelayedDragHitOfAnEarlierPlayNeverScoresOnTheSameObjectSpawnedAgain) {
    Note_Word2& note = SpawnWord(Row(NoteType::DragNote, NoteAt));
    ClockAt(-0.1f);
    area->Judgement().DragPass(note.WorldPosition());
    ASSERT_EQ(area->Judgement().PendingHitCount(), 1u);
    MGSysteam::Retry();
    // Empties the list directly rather than through ClearActiveNote, so the waiting hit has to be
    // ruled out by the new play or spawn alone.
    Field().ActiveNoteList.clear();
    // The pool hands the same object out again for the first row of the new play.
    note.RestNote(Row(NoteType::DragNote, NoteAt));
    Field().ActiveNoteList.push_back(&note);
    ClockAt(0.01f);
    // Runs only the pending hits. The object is active and Normal again and the time has come, so
    // neither the pointer nor the status can tell the old hit from the new spawn.
    area->Judgement().UpdatePendingHits();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(note.MyStatus, NoteStatus::Normal) << "the new spawn waits for its own judgement";
}

TEST_F(NoteJudgementTest, ADragNoteUnderARestingFingerIsHitExactlyAtItsTime) {
    Note_Word2& note = SpawnWord(Row(NoteType::DragNote, NoteAt, {-30.0f, 0.0f, 15.0f}));
    driver->running = true;
    // Down before the note's windows open (a touch-down inside them would take it as an EX hit).
    ClockAt(-0.3f);
    // Worked out once, so the finger rests on one point of the screen while the clock runs.
    const engine::Vector2 finger = ScreenOf(note.WorldPosition());
    BeginTouch(finger, 5);
    int frames = 0;
    // The limit ends the loop if the note is never hit, and the checks below then fail.
    while (note.MyStatus != NoteStatus::Death && frames < 60) {
        // The finger is reported in each frame though it does not move, since a resting finger
        // must keep passing over the note.
        MoveTouch(finger, 5);
        StepFrame();
        ++frames;
    }
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_GE(note.CheckTime(), 0.0f) << "not before its time";
    // The range from 0 to 0.02 seconds leaves room for the step of one frame, so a hit that came
    // some frames late would fail.
    EXPECT_LT(note.CheckTime(), 0.02f) << "on the first frame at its time";
}

TEST_F(NoteJudgementTest, TheMouseTapsAsFingerZeroAndItsDragAreaFollowsThePointer) {
    driver->running = true;
    Note_Word2& tap = SpawnWord(Row(NoteType::Normal, NoteAt, {-50.0f, 0.0f, 10.0f}));
    // A hundred units and one second away from the tap note, so the click cannot take it as well.
    Note_Word2& drag = SpawnWord(Row(NoteType::DragNote, NoteAt + 1.0f, {50.0f, 0.0f, -10.0f}));
    ASSERT_FALSE(area->DragCheckArea[0]->Enabled()) << "the drag areas are off until the button goes down";
    ClockAt(-0.02f);
    ClickMouse(ScreenOf(tap.WorldPosition()));
    StepFrame();
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0}));
    // The button held down over the drag note from before its time: the drag area meets its
    // collider and hits it at its time.
    SetClock(static_cast<double>(NoteAt) + 0.7);
    // Moved there first, so that the pointer already stands on the drag note when the button goes
    // down, 0.3 seconds before the note's time.
    engine::Input::Inject(engine::InputEvent::MouseMove(ScreenOf(drag.WorldPosition())));
    engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, ScreenOf(drag.WorldPosition())));
    int frames = 0;
    while (drag.MyStatus != NoteStatus::Death && frames++ < 120)
        StepFrame();
    // The count of 2 includes the tap from before.
    EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 0, 0, 0}));
    EXPECT_TRUE(area->DragCheckArea[0]->Enabled());
    // The area was switched on by the button and stands within one unit of the note, which shows
    // that it followed the pointer.
    EXPECT_LT((area->DragCheckArea[0]->GetTransform().Position() - drag.WorldPosition()).Magnitude(), 1.0f);
    EXPECT_GE(drag.CheckTime(), 0.0f) << "at its time, not before";
}

}  // namespace
}  // namespace rhythm_test
