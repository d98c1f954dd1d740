/*
 * Sends made-up touches at made-up notes and reads the result from the grade counts, the notes'
 * status and the recorded effects. SetUp gives TouchJudgement a ray that maps a screen point
 * straight onto the field, the fixture's note field and an effects recorder, and sets the play
 * clock to 10 s. Word and Fall put a note on the list of its kind; Down, Move, Rest and Up then
 * hand over one touch stamped with the present moment. A test makes a touch early or late by
 * choosing the note's time or moving the clock first. Touch hits that wait for their note's time
 * are scored by UpdatePendingHits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "RhythmFixture.h"
#include "core/settings/MGSetting.h"
#include "engine/base/Time.h"
#include "rhythm/DragTriggerRules.h"
#include "rhythm/HitEffectPlayer.h"
#include "rhythm/TouchJudgement.h"

namespace rhythm_test {
namespace {

// The next float up, for values below 10, since nextafter steps toward its second argument.
// Applied to -0.20 it gives the first float inside a strict edge at -0.20.
float JustAbove(float value) {
    return std::nextafter(value, 10.0f);
}
// The next float down, for values above -10. Below(0.06f) is the last float that a strict edge at
// 0.06 lets in.
float Below(float value) {
    return std::nextafter(value, -10.0f);
}

// Turns an effect call into text made of its kind, the FXID and the list, such as "hit 3 fall", so
// that one vector compares kind, id and order together. Arrow calls carry no list and read "arrow
// 2".
class RecordingEffects : public HitEffectPlayer {
public:
    void PlayHitFX(int FXID, BasisNote&, bool isFall) override {
        calls.push_back("hit " + Args(FXID, isFall));
    }
    void PlayHitBigFX(int FXID, BasisNote&, bool isFall) override {
        calls.push_back("big " + Args(FXID, isFall));
    }
    void PlayHitMinFX(int FXID, BasisNote&, bool isFall) override {
        calls.push_back("min " + Args(FXID, isFall));
    }
    void PlayArrowFX(int FXID, BasisNote&) override { calls.push_back("arrow " + std::to_string(FXID)); }
    static std::string Args(int FXID, bool isFall) {
        return std::to_string(FXID) + (isFall ? " fall" : " word");
    }
    std::vector<std::string> calls;
};

// The play field is the x-z plane; a screen point (x, y) meets it at (x, 0, y).
class TouchJudgementTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        MGSysteam::BaseScoreReset(100);
        MGSysteam::Pause = false;
        touch.SetRay([](engine::Vector2 screen) -> std::optional<engine::Vector3> {
            // Points with x above 1000 miss the field, which gives the tests a touch that lands
            // nowhere.
            if (screen.x > 1000.0f)
                return std::nullopt;
            return engine::Vector3{screen.x, 0.0f, screen.y};
        });
        touch.SetHitEffects(&effects);
        touch.SetNoteField(&Field());
        touch.Enable();
        touch.Start(false);
        // Note times in the tests are read against this: for a note at 10.15 a touch now is 0.15 s
        // early.
        SetClock(10.0);
    }

    TestNote& Word(float time, engine::Vector3 at, NoteType type = NoteType::Normal, float value = 0.0f) {
        return Add(time, at, type, NoteMoveType::WordNote, value);
    }
    TestNote& Fall(float time, engine::Vector3 at, NoteType type = NoteType::Normal, float value = 0.0f) {
        return Add(time, at, type, NoteMoveType::FallNote, value);
    }
    // The notes vector owns the notes through pointers, so the reference returned stays good after
    // further adds and after the field's lists are cleared. A move type other than WordNote goes
    // to the falling list.
    TestNote& Add(float time, engine::Vector3 at, NoteType type, NoteMoveType move, float value) {
        notes.push_back(std::make_unique<TestNote>(type, move));
        TestNote& note = *notes.back();
        note.Spawn(time, at, value);
        (move == NoteMoveType::WordNote ? Field().ActiveNoteList : Field().ActiveFallNoteList)
            .push_back(&note);
        return note;
    }
    void Down(engine::Vector2 at, int finger = 0) { Phase(at, finger, engine::TouchPhase::Began); }
    void Move(engine::Vector2 at, int finger = 0) { Phase(at, finger, engine::TouchPhase::Moved); }
    void Rest(engine::Vector2 at, int finger = 0) { Phase(at, finger, engine::TouchPhase::Stationary); }
    void Up(engine::Vector2 at, int finger = 0) { Phase(at, finger, engine::TouchPhase::Ended); }
    // One finger is sent per call; a second finger is another call with its own id, in which the
    // first does not appear.
    void Phase(engine::Vector2 at, int finger, engine::TouchPhase phase) {
        const engine::Touch touches[] = {{finger, at, {}, phase, engine::Time::RealtimeSinceStartup()}};
        touch.HandleTouches(touches);
    }

    TouchJudgement touch;
    RecordingEffects effects;
    std::vector<std::unique_ptr<TestNote>> notes;
};

TEST_F(TouchJudgementTest, TouchWindowsAreStrictOnBothSides) {
    // The same table is passed for the early and the late side, so an edge can be tried with
    // either sign.
    const TouchJudgement::Windows word{0.06f, 0.10f, 0.15f, 0.20f};
    const struct {
        float checkTime;
        std::optional<int> window;
    } cases[] = {
        {0.0f, 0},
        {Below(0.06f), 0},
        {0.06f, 1},
        {-0.06f, 1},
        {Below(0.10f), 1},
        {0.10f, 2},
        {0.15f, 3},
        {Below(0.20f), 3},
        {0.20f, std::nullopt},
        {-0.20f, std::nullopt},
        {JustAbove(-0.20f), 3},
        {-0.19f, 3},
        {1.0f, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchJudgement::TouchWindow(c.checkTime, word, word), c.window) << c.checkTime;
}

TEST_F(TouchJudgementTest, TapsAreGradedByTheWindowsOfTheirList) {
    const struct {
        NoteMoveType move;
        float early;  // seconds the touch comes before the note's time
        // In the order of Counts(): Perfect+, Perfect, Great, Good, Miss.
        std::vector<int> counts;
    } cases[] = {
        {NoteMoveType::WordNote, 0.0f, {1, 0, 0, 0, 0}},   {NoteMoveType::WordNote, 0.08f, {0, 1, 0, 0, 0}},
        {NoteMoveType::WordNote, 0.12f, {0, 0, 1, 0, 0}},  {NoteMoveType::WordNote, 0.19f, {0, 0, 0, 1, 0}},
        {NoteMoveType::WordNote, 0.20f, {0, 0, 0, 0, 0}},  {NoteMoveType::WordNote, -0.19f, {0, 0, 0, 1, 0}},
        {NoteMoveType::WordNote, -0.20f, {0, 0, 0, 0, 0}}, {NoteMoveType::FallNote, 0.05f, {0, 1, 0, 0, 0}},
        {NoteMoveType::FallNote, 0.14f, {0, 0, 0, 1, 0}},  {NoteMoveType::FallNote, 0.15f, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        MGSysteam::BaseScoreReset(100);
        Field().ActiveNoteList.clear();
        Field().ActiveFallNoteList.clear();
        // A note at 0 s keeps the offset exact. Near 10 s floats are about 0.000001 apart, enough
        // to carry an offset of 0.20 over its strict edge.
        TestNote& note = Add(0.0f, {0, 0, 0}, NoteType::Normal, c.move, 0.0f);
        SetClock(static_cast<double>(-c.early));
        Down({0, 0});
        // A tap outside the windows is not a Miss: the counts stay at zero and the note stays
        // Normal.
        const bool taken = c.counts != std::vector<int>{0, 0, 0, 0, 0};
        EXPECT_EQ(Counts(), c.counts) << c.early;
        EXPECT_EQ(note.MyStatus, taken ? NoteStatus::Death : NoteStatus::Normal) << c.early;
    }
}

// Every judging path applies its grade the one way: the count and the combo step first, then the
// effect request, then the note's end, then the combo event.
TEST_F(TouchJudgementTest, EveryJudgingPathAppliesItsGradeInOneOrder) {
    std::vector<std::string> steps;
    BasisNote* judged = nullptr;
    // Reads the play at the moment an event arrives: how many hits are counted and whether the
    // judged note has ended. "effect hits 1 on" thus shows that the count came before the effect
    // and the end after it.
    auto state = [&] {
        return " hits " + std::to_string(MGSysteam::musicScore->NowNoteTotal()) +
               (judged != nullptr && judged->MyStatus == NoteStatus::Death ? " ended" : " on");
    };
    // This event carries the note, so it is stored here for the combo step, whose event brings
    // only a number.
    engine::ScopedConnection effect = MGSysteam::HitNoteFX.Connect([&](int, BasisNote& note) {
        judged = &note;
        steps.push_back("effect" + state());
    });
    engine::ScopedConnection combo =
        MGSysteam::ComboSetEvent.Connect([&](int) { steps.push_back("combo" + state()); });
    const std::vector<std::string> ended{"effect hits 1 on", "combo hits 1 ended"};
    const struct {
        const char* path;
        std::function<void()> judge;
        std::vector<std::string> steps;
    } cases[] = {
        {"tap",
         [&] {
             Word(10.0f, {0, 0, 0});
             Down({0, 0});
         },
         ended},
        {"EX",
         [&] {
             Word(10.0f, {0, 0, 0}, NoteType::Double);
             Down({0, 0});
         },
         ended},
        {"drag",
         [&] {
             Word(10.0f, {0, 0, 0}, NoteType::DragNote);
             Move({0, 0});
         },
         ended},
        {"delayed drag",
         [&] {
             // The note is 0.1 s ahead of the resting finger, so the hit waits and no step is
             // recorded until the update at 10.11 s.
             Word(10.1f, {0, 0, 0}, NoteType::DragNote);
             Rest({0, 0});
             SetClock(10.11);
             touch.UpdatePendingHits();
         },
         ended},
        {"flick",
         [&] {
             // The finger lifts where it came down, so no flick is made and the release itself
             // judges the note.
             Word(10.0f, {0, 0, 0}, NoteType::ArrowNote);
             Down({0, 0});
             Up({0, 0});
         },
         ended},
        {"hold tick",
         [&] {
             // The head is scored but the hold lasts 1 s, so the combo step still finds the note
             // on.
             Word(10.0f, {0, 0, 0}, NoteType::HoldNote, 1.0f);
             Down({0, 0});
         },
         {"effect hits 1 on", "combo hits 1 on"}},
        {"late miss",
         [&] {
             // 0.3 s late is past the 0.20 s Good window, so the note's own update misses it
             // without a touch. A miss goes through the same steps, its effect request included.
             TestNote& note = Word(9.7f, {0, 0, 0});
             note.NoteUpdate();
         },
         ended},
        {"automatic play",
         [&] {
             MGSetting::AutoPlay = true;
             TestNote& note = Word(9.95f, {0, 0, 0});
             note.NoteUpdate();
             // The flag is global and would make the notes of whatever runs next play themselves.
             MGSetting::AutoPlay = false;
         },
         ended},
    };
    for (const auto& c : cases) {
        // With the count back at 0 each path has to show exactly one hit. The notes of earlier
        // paths leave the field, so a touch at the same point finds just the new one.
        MGSysteam::BaseScoreReset(100);
        Field().Clear();
        touch.Start(false);
        SetClock(10.0);
        steps.clear();
        judged = nullptr;
        c.judge();
        EXPECT_EQ(steps, c.steps) << c.path;
    }
}

TEST_F(TouchJudgementTest, OfTwoNotesOfOneTimeTheNearerIsTaken) {
    TestNote& far = Word(10.0f, {30, 0, 0});
    TestNote& near = Word(10.0f, {-10, 0, 0});
    // 10 away against 30. The second finger, at the same point, then takes the one left.
    Down({0, 0});
    EXPECT_EQ(near.MyStatus, NoteStatus::Death);
    EXPECT_EQ(far.MyStatus, NoteStatus::Normal);
    Down({0, 0}, 1);
    EXPECT_EQ(far.MyStatus, NoteStatus::Death);
}

TEST_F(TouchJudgementTest, AnEarlierNoteWinsOverANearerLaterOne) {
    const struct {
        float laterBy;
        bool earlierTaken;
    } cases[] = {{0.05f, true}, {0.01f, true}, {0.011f, true}, {0.009f, false}, {0.0f, false}};
    // Notes less than 0.01 s apart count as simultaneous, and the nearer, 5 away against 30, is
    // taken. From 0.01 s on the earlier one wins, though it is farther from the finger.
    for (const auto& c : cases) {
        Field().ActiveNoteList.clear();
        TestNote& earlier = Word(10.0f, {30, 0, 0});
        TestNote& later = Word(10.0f + c.laterBy, {5, 0, 0});
        Down({0, 0});
        EXPECT_EQ(earlier.MyStatus == NoteStatus::Death, c.earlierTaken) << c.laterBy;
        EXPECT_EQ(later.MyStatus == NoteStatus::Death, !c.earlierTaken) << c.laterBy;
    }
}

TEST_F(TouchJudgementTest, ReachIsADistanceInSpaceForWordsAndAlongXForFallingNotes) {
    TestNote& word = Word(10.0f, {0, 0, 39});
    TestNote& outOfReach = Word(10.0f, {0, 0, 40});
    // 39 away is taken and 40 is not, so the bound of 40 is strict. The second touch finds only
    // the farther note left and must take nothing.
    Down({0, 0});
    EXPECT_EQ(word.MyStatus, NoteStatus::Death);
    Down({0, 0});
    EXPECT_EQ(outOfReach.MyStatus, NoteStatus::Normal);
    TestNote& fall = Fall(10.0f, {-50, 0, -50});
    // 39 apart along x is within reach; the 350 apart in z plays no part for a falling note.
    Down({-11, 300});
    EXPECT_EQ(fall.MyStatus, NoteStatus::Death);
    TestNote& wide = Fall(10.0f, {-50, 0, -50});
    Down({-10, 0});
    EXPECT_EQ(wide.MyStatus, NoteStatus::Normal);
}

TEST_F(TouchJudgementTest, ExDragAndBigNotesScorePerfectPlusAnywhereInTheWindow) {
    // These notes are 0.19 s off on the word list or 0.14 s off on the falling one, where a normal
    // note would be Good. A finger coming down on the drag note scores it at once, early as it is,
    // while a resting finger would have to wait.
    Word(10.19f, {0, 0, 0}, NoteType::Double);
    Down({0, 0});
    Word(9.81f, {0, 0, 0}, NoteType::BigNote);
    Down({0, 0});
    Fall(10.14f, {0, 0, 0}, NoteType::DragNote);
    Down({0, 0});
    EXPECT_EQ(Counts(), (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"hit 3 word", "big 3 word", "min 3 fall"}));
}

TEST_F(TouchJudgementTest, ShowNotesAndUnknownKindsAreTappedLikeNormalNotes) {
    Word(10.12f, {0, 0, 0}, NoteType::ShowNote1);
    Down({0, 0});
    // A value with no rule of its own must fall to the ordinary tap: 0.12 s early lies between the
    // edges 0.10 and 0.15, which is Great.
    Word(10.12f, {0, 0, 0}, static_cast<NoteType>(8));
    Down({0, 0});
    EXPECT_EQ(MGSysteam::Great(), 2);
}

TEST_F(TouchJudgementTest, ArrowFlicksWithinTheAngleScorePerfectPlus) {
    const struct {
        int arrow;
        float direction;  // of the flick, degrees clockwise from +z
        float length;
        bool flicked;
    } cases[] = {
        {0, 0, 30, true},      {90, 90, 30, true},  {180, 180, 30, true},
        {270, 270, 30, true},  {90, 50, 30, true},  // 40° off
        {90, 30, 30, false},                        // 60° off
        {0, 44, 30, true},     {0, 46, 30, false},  {0, 314, 30, false},
        {0, 316, 30, true},    {350, 10, 30, true},  // across 360
        {350, 270, 30, false}, {10, 350, 30, true},  // across 0
        {0, 0, 15, false},                           // too short
    };
    for (const auto& c : cases) {
        MGSysteam::BaseScoreReset(100);
        Field().ActiveNoteList.clear();
        TestNote& arrow = Word(10.0f, {0, 0, 0}, NoteType::ArrowNote, static_cast<float>(c.arrow));
        Down({0, 0});
        // The press only locks the arrow: DelayDeath marks it as taken but not yet judged. A move
        // that completes the flick scores Perfect+, and the release ends the note, as Good where
        // no flick was made.
        EXPECT_EQ(arrow.MyStatus, NoteStatus::DelayDeath);
        const float radians = c.direction * 3.14159265f / 180.0f;
        // Clockwise from +z puts the sine on x and the cosine on y, which the ray turns into z: 90
        // degrees at length 30 ends at (30, 0).
        const engine::Vector2 end{c.length * std::sin(radians), c.length * std::cos(radians)};
        Move(end);
        EXPECT_EQ(MGSysteam::Perfect_P() == 1, c.flicked) << c.arrow << " toward " << c.direction;
        Up(end);
        EXPECT_EQ(arrow.MyStatus, NoteStatus::Death);
        EXPECT_EQ(MGSysteam::Good() == 1, !c.flicked) << c.arrow << " toward " << c.direction;
    }
}

TEST_F(TouchJudgementTest, FlickAngles) {
    const struct {
        engine::Vector2 to;
        float angle;
    } cases[] = {{{0, 1}, 0},  {{1, 0}, 90},   {{0, -1}, 180}, {{-1, 0}, 270},
                 {{1, 1}, 45}, {{-1, 1}, 315}, {{0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(TouchJudgement::FlickAngle({0, 0}, c.to), c.angle, 1e-4) << c.to.x << "," << c.to.y;
    // The flick is brought to the arrow's side of 0 before the two are compared: 10 becomes 370,
    // which is 20 from 350; 340 becomes -20, 40 from 20; 300 becomes -60, 80 from 20 and so
    // outside the 45 allowed.
    EXPECT_TRUE(TouchJudgement::FlickMatches(10.0f, 350, 45.0f));
    EXPECT_TRUE(TouchJudgement::FlickMatches(340.0f, 20, 45.0f));
    EXPECT_FALSE(TouchJudgement::FlickMatches(300.0f, 20, 45.0f));
    // 89 gains a full turn against 271 but not against 270, and 271 loses one against 89 but not
    // against 90: the limits on the arrow's angle are strict.
    EXPECT_EQ(TouchJudgement::WrapFlickAngle(89.0f, 271), 449.0f);
    EXPECT_EQ(TouchJudgement::WrapFlickAngle(89.0f, 270), 89.0f);
    EXPECT_EQ(TouchJudgement::WrapFlickAngle(271.0f, 89), -89.0f);
    EXPECT_EQ(TouchJudgement::WrapFlickAngle(271.0f, 90), 271.0f);
}

TEST_F(TouchJudgementTest, AnArrowFlickedTheWrongWayIsGoodByTime) {
    TestNote& arrow = Word(10.0f, {0, 0, 0}, NoteType::ArrowNote, 0.0f);
    Down({0, 0});
    Move({30, 17});  // 60° off
    EXPECT_EQ(arrow.MyStatus, NoteStatus::DelayDeath);
    // The 0.20 s Good window has closed by now. An untouched note would be a Miss here; one locked
    // by a finger ends as Good.
    SetClock(10.21);
    arrow.NoteUpdate();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 1, 0}));
    // The finger's next move finds the note judged and lets go of it.
    Move({60, 34});
    EXPECT_EQ(touch.LockNote(0), nullptr);
}

TEST_F(TouchJudgementTest, FallingArrowsTakeAFlickInAnyDirection) {
    Fall(10.0f, {0, 0, 0}, NoteType::ArrowNote, 0.0f);
    Down({0, 0});
    // The arrow's angle is 0 and the flick goes the opposite way, 25 long. It scores all the same,
    // with the ordinary falling hit effect and not the arrow one.
    Move({0, -25});
    EXPECT_EQ(MGSysteam::Perfect_P(), 1);
    EXPECT_EQ(effects.calls, std::vector<std::string>{"hit 3 fall"});
}

TEST_F(TouchJudgementTest, DesktopFlicksNeedAQuarterOfTheDistance) {
    TouchJudgement desktop;
    desktop.Start(true);
    // Starting again must not divide again: a quarter of 20 is 5, and a second division would
    // leave 1.25.
    desktop.Start(true);
    EXPECT_FLOAT_EQ(desktop.ArrowCheckDistance, 5.0f);
}

TEST_F(TouchJudgementTest, HoldsAreCaughtWithinTheEarlyBoundAndHeldPerFinger) {
    MGSysteam::BPM = 120.0f;
    // 0.25 s ahead is too early to catch, while the 0.15 s of the next hold is not. This one
    // leaves the list afterwards so that it cannot compete for the touch.
    TestNote& tooEarly = Word(10.25f, {0, 0, 0}, NoteType::HoldNote, 1.0f);
    Down({0, 0});
    EXPECT_EQ(touch.LockHoldNote(0), nullptr);
    EXPECT_FALSE(tooEarly.isHoldAction);
    Field().ActiveNoteList.clear();

    TestNote& hold = Word(10.15f, {0, 0, 0}, NoteType::HoldNote, 1.0f);
    Down({0, 0}, 0);
    EXPECT_EQ(touch.LockHoldNote(0), &hold);
    EXPECT_EQ(MGSysteam::Perfect_P(), 1);  // the head at once
    Down({5, 0}, 1);                       // a begun hold: the second finger holds it too
    EXPECT_EQ(touch.LockHoldNote(1), &hold);
    // isHoldOn counts the fingers on the hold, so lifting one leaves the other holding it.
    EXPECT_EQ(hold.isHoldOn, 2);
    Up({0, 0}, 0);
    EXPECT_EQ(hold.isHoldOn, 1);
    EXPECT_EQ(touch.LockHoldNote(0), nullptr);
    // At 120 BPM a beat is 0.5 s. By half a beat after the head another tick is due, and the
    // finger that stayed collects it.
    SetClock(10.15 + 0.25);
    Rest({5, 0}, 1);  // a resting finger keeps scoring the ticks
    EXPECT_EQ(MGSysteam::Perfect_P(), 2);
    Up({5, 0}, 1);
    EXPECT_EQ(hold.isHoldOn, 0);
    // Finger ids of 10 and above lock nothing.
    TestNote& other = Word(10.4f, {100, 0, 0}, NoteType::HoldNote, 1.0f);
    // The hold is right under the finger and on time, so only the id of 12 keeps it from being
    // caught.
    Down({100, 0}, 12);
    EXPECT_FALSE(other.isHoldAction);
}

TEST_F(TouchJudgementTest, ATapOverABegunHoldTakesTheHoldToo) {
    MGSysteam::BPM = 120.0f;
    TestNote& hold = Word(9.9f, {0, 0, 0}, NoteType::HoldNote, 2.0f);
    // Begins the hold without a finger: isHoldOn is still 0, and the touch below accounts for the
    // 1.
    hold.HoldNoteAction();
    TestNote& tap = Word(10.0f, {10, 0, 0});
    // One touch does two things: the tap 2 away is judged and the hold 8 away is locked to finger
    // 3.
    Down({8, 0}, 3);
    EXPECT_EQ(tap.MyStatus, NoteStatus::Death);
    EXPECT_EQ(touch.LockHoldNote(3), &hold);
    EXPECT_EQ(hold.isHoldOn, 1);
}

TEST_F(TouchJudgementTest, OfAHoldNotYetBegunAndABegunOneTheNearerIsHeld) {
    MGSysteam::BPM = 120.0f;
    TestNote& begun = Word(9.5f, {0, 0, 0}, NoteType::HoldNote, 2.0f);
    begun.HoldNoteAction();
    TestNote& fresh = Word(10.0f, {20, 0, 0}, NoteType::HoldNote, 2.0f);
    // 5 from the fresh hold and 15 from the begun one. The begun hold started 0.5 s earlier, yet
    // here distance decides, unlike between two taps.
    Down({15, 0});
    EXPECT_EQ(touch.LockHoldNote(0), &fresh);
    EXPECT_EQ(begun.isHoldOn, 0);
    Down({2, 0}, 1);
    EXPECT_EQ(touch.LockHoldNote(1), &begun);
}

TEST_F(TouchJudgementTest, DragNotesUnderAMovingFingerAreAllHit) {
    Word(10.0f, {0, 0, 0}, NoteType::DragNote);
    Word(10.1f, {20, 0, 0}, NoteType::DragNote);
    Fall(9.9f, {-20, 0, 500}, NoteType::DragNote);
    Word(10.0f, {0, 0, 35}, NoteType::DragNote);  // out of the drag reach
    // The first note is 5 away and due, so it scores now; the second is 15 away but 0.1 s ahead,
    // so its hit waits. The falling note is 25 away along x, its z ignored, and the last word is
    // about 35 away in space.
    Move({5, 0});
    EXPECT_EQ(MGSysteam::Perfect_P(), 2);
    EXPECT_EQ(touch.PendingHitCount(), 1u);
    // Through the play state's effect request, which the touch area answers.
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"min 3 word", "min 3 fall"}));
}

TEST_F(TouchJudgementTest, ADragNoteUnderARestingFingerIsHitExactlyAtItsTime) {
    TestNote& drag = Word(10.15f, {0, 0, 0}, NoteType::DragNote);
    Rest({0, 0});
    // The hit is booked while the note is still 0.15 s ahead. The update at 10.14 s leaves it
    // waiting and the one at 10.15 s scores it, so the finger's early arrival costs no grade.
    EXPECT_EQ(drag.MyStatus, NoteStatus::DelayDeath);
    EXPECT_EQ(MGSysteam::Perfect_P(), 0);
    SetClock(10.14);
    touch.UpdatePendingHits();
    EXPECT_EQ(MGSysteam::Perfect_P(), 0);
    SetClock(10.15);
    touch.UpdatePendingHits();
    EXPECT_EQ(MGSysteam::Perfect_P(), 1);
    // 3 is the ending recorded for Perfect+, given once.
    EXPECT_EQ(drag.endings, std::vector<int>{3});
    // More than 0.2 s early it is not reached.
    TestNote& early = Word(10.4f, {0, 0, 0}, NoteType::DragNote);
    Rest({0, 0});
    EXPECT_EQ(early.MyStatus, NoteStatus::Normal);
}

TEST_F(TouchJudgementTest, ADelayedDragHitWhoseNoteIsGoneNeverScores) {
    // The note taken off the screen (a retry, an end) while its hit waits.
    TestNote& cleared = Word(10.1f, {0, 0, 0}, NoteType::DragNote);
    Rest({0, 0});
    // Ends the note with -2 while its hit is still queued.
    Field().ClearActiveNote();
    // The same note object spawned again for the next play's row.
    TestNote& reused = Word(10.1f, {50, 0, 0}, NoteType::DragNote);
    Rest({50, 0});
    // The object, time and place are the same again, and the status is set by hand to what a
    // waiting hit leaves behind. Neither the pointer nor the status can tell the two spawns apart,
    // so the hit has to know which one it was made for.
    reused.Spawn(10.1f, {50, 0, 0});
    reused.MyStatus = NoteStatus::DelayDeath;
    // A hit that waited across a retry.
    TestNote& retried = Word(10.1f, {100, 0, 0}, NoteType::DragNote);
    Rest({100, 0});
    MGSysteam::Retry();
    // 0.1 s past the time of all three notes, so a hit still in force would score now. The queue
    // must also end up empty, not keep the stale hits for a later update.
    SetClock(10.2);
    touch.UpdatePendingHits();
    EXPECT_EQ(MGSysteam::Perfect_P(), 0);
    EXPECT_EQ(touch.PendingHitCount(), 0u);
    EXPECT_EQ(cleared.endings, std::vector<int>{-2});
    EXPECT_TRUE(retried.endings.empty());
}

TEST_F(TouchJudgementTest, ALockNeverJudgesANoteSpawnedAgain) {
    MGSysteam::BPM = 120.0f;
    TestNote& hold = Word(10.0f, {0, 0, 0}, NoteType::HoldNote, 0.5f);
    Down({0, 0});
    ASSERT_EQ(touch.LockHoldNote(0), &hold);
    const int scored = MGSysteam::Perfect_P();
    // The hold ends and its object comes back for another hold while the finger stays down.
    hold.DelNote(-1);
    // Same object, same start and a finger that has not moved: only the new spawn distinguishes
    // this hold from the one that was locked.
    hold.Spawn(10.0f, {0, 0, 0}, 2.0f);
    // 0.3 s in, a finger on a running hold would have collected the tick at 0.25 s. The stale lock
    // is dropped instead.
    SetClock(10.3);
    Rest({0, 0});
    EXPECT_EQ(MGSysteam::Perfect_P(), scored);
    EXPECT_EQ(touch.LockHoldNote(0), nullptr);
    // A hold taken off the screen scores nothing for a finger still on it.
    TestNote& second = Word(10.3f, {200, 0, 0}, NoteType::HoldNote, 2.0f);
    Down({200, 0}, 2);
    ASSERT_EQ(touch.LockHoldNote(2), &second);
    const int before = MGSysteam::Perfect_P();
    // The object is not spawned again this time, so the lock has to notice the note's end itself.
    second.DelNote(-2);
    SetClock(10.6);
    Rest({200, 0}, 2);
    EXPECT_EQ(MGSysteam::Perfect_P(), before);
}

TEST_F(TouchJudgementTest, SkippingTouchesLeavesTapsButNotDrags) {
    MGSetting::skipCheckTouch = true;
    TestNote& tap = Word(10.0f, {0, 0, 0});
    Word(10.0f, {0, 0, 10}, NoteType::DragNote);
    Down({0, 0});
    EXPECT_EQ(tap.MyStatus, NoteStatus::Normal);
    // The finger is 5 from both notes. The drag note scores, so the setting closes the tap path
    // and leaves the drag path open.
    Move({0, 5});
    EXPECT_EQ(MGSysteam::Perfect_P(), 1);
}

TEST_F(TouchJudgementTest, NothingWhilePausedOrOffTheField) {
    TestNote& tap = Word(10.0f, {0, 0, 0});
    MGSysteam::Pause = true;
    Down({0, 0});
    EXPECT_EQ(tap.MyStatus, NoteStatus::Normal);
    MGSysteam::Pause = false;
    touch.UseCheckBnt = false;
    Down({0, 0});
    EXPECT_EQ(tap.MyStatus, NoteStatus::Normal);
    touch.UseCheckBnt = true;
    Down({2000, 0});  // the ray meets nothing
    EXPECT_EQ(tap.MyStatus, NoteStatus::Normal);
    // The same note serves the whole test: that this press takes it shows that none of the touches
    // before used it up.
    touch.HandleMouse({0, 0}, true, true, false);
    EXPECT_EQ(tap.MyStatus, NoteStatus::Death);
}

TEST_F(TouchJudgementTest, HitEffectsByKind) {
    const struct {
        NoteType type;
        NoteMoveType move;
        const char* call;
    } cases[] = {
        {NoteType::DragNote, NoteMoveType::WordNote, "min 2 word"},
        {NoteType::DragNote, NoteMoveType::FallNote, "min 2 fall"},
        {NoteType::BigNote, NoteMoveType::FallNote, "big 2 fall"},
        {NoteType::ArrowNote, NoteMoveType::WordNote, "arrow 2"},
        {NoteType::ArrowNote, NoteMoveType::FallNote, "hit 2 fall"},
        {NoteType::HoldNote, NoteMoveType::Down, "hit 2 fall"},
        {NoteType::Normal, NoteMoveType::WordNote, "hit 2 word"},
    };
    // An arrow has its own effect only as a word note; a falling one gets the plain hit. The Down
    // move type is reported as falling.
    for (const auto& c : cases) {
        effects.calls.clear();
        TestNote note(c.type, c.move);
        touch.HitFX(2, note);
        EXPECT_EQ(effects.calls, std::vector<std::string>{c.call});
    }
    effects.calls.clear();
    TestNote note;
    // A negative id plays nothing, and with HitFXShow off a valid id plays nothing either.
    touch.HitFX(-1, note);
    MGSetting::HitFXShow = false;
    touch.HitFX(3, note);
    EXPECT_TRUE(effects.calls.empty());
}

TEST_F(TouchJudgementTest, WhileEnabledThePlayStatesEffectRequestsAreAnswered) {
    TestNote note;
    // SetUp has enabled it once already. A second connection would record two calls for one
    // request, and the single Disable has to end the answering altogether.
    touch.Enable();
    MGSysteam::HitNoteFX.Invoke(3, note);
    touch.Disable();
    MGSysteam::HitNoteFX.Invoke(3, note);
    EXPECT_EQ(effects.calls, std::vector<std::string>{"hit 3 word"});
}

TEST_F(TouchJudgementTest, TriggerAreasHitDragNotes) {
    DragTriggerRules trigger;
    TestNote& now = Word(10.0f, {0, 0, 0}, NoteType::DragNote);
    TestNote& soon = Word(10.2f, {0, 0, 0}, NoteType::DragNote);
    TestNote& late = Word(10.3f, {0, 0, 0}, NoteType::DragNote);
    TestNote& tap = Word(10.0f, {0, 0, 0});
    EXPECT_TRUE(trigger.HitNote(now));
    // True means that the note was taken, not that it has scored: this one is 0.2 s ahead and
    // waits for the Update at 10.2 s. A note 0.3 s ahead is refused, and so is one that is not a
    // drag note.
    EXPECT_TRUE(trigger.HitNote(soon));
    EXPECT_FALSE(trigger.HitNote(late));
    EXPECT_FALSE(trigger.HitNote(tap));
    EXPECT_EQ(MGSysteam::Perfect_P(), 1);
    SetClock(10.2);
    trigger.Update();
    EXPECT_EQ(MGSysteam::Perfect_P(), 2);
    trigger.UseWordValues();
    EXPECT_FLOAT_EQ(trigger.CheckEarlyTime, 0.2f);
}

TEST_F(TouchJudgementTest, WindowTuningSetsBothSidesOfThePlaysOneTableOfWindows) {
    // One list of four sets the early and the late side alike, which the two getters below
    // confirm.
    touch.CheckNoteTimeReset({0.01f, 0.02f, 0.03f, 0.04f});
    EXPECT_EQ(touch.CheckWordNoteEarlyTime(), (std::array<float, 4>{0.01f, 0.02f, 0.03f, 0.04f}));
    EXPECT_EQ(touch.CheckWordNoteTime(), (std::array<float, 4>{0.01f, 0.02f, 0.03f, 0.04f}));
    touch.CheckFallNoteTimeReset({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(touch.CheckFallNoteTime(), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
    // The notes' late miss and automatic play read the same windows.
    TestNote word;
    TestNote fall(NoteType::Normal, NoteMoveType::FallNote);
    EXPECT_FLOAT_EQ(word.GoodTime(), 0.04f);
    EXPECT_FLOAT_EQ(fall.PerfectSTime(), 0.1f);
    SetClock(0.0);
    word.Spawn(1.0f);
    // 0.045 s late is past the tuned 0.04 s but well inside the usual 0.20 s, so only a note that
    // reads the tuned table misses here. The ending recorded for that miss is 0.
    SetClock(1.045);
    word.AutoPlay();
    EXPECT_EQ(word.endings, std::vector<int>{0}) << "missed past the tuned Good window";
}

}  // namespace
}  // namespace rhythm_test
