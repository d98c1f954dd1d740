/*
 * Checks the pictures, colours, sizes and positions that word notes and falling notes show as the
 * song clock is moved by hand. A test spawns a note from a row, sets the clock, calls the note's
 * update and reads the scene objects back. Notes are ended through DelNote with a result code: 0
 * is a miss, 2 a perfect, and -2 removes the note without animation. RestNote then puts a new row
 * on the same object, so several tests look for state left over from the previous row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "rhythm/FilledSpriteRenderer.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

class NoteLooksTest : public PlayFieldFixture {
protected:
    // One frame runs before the driver is stopped. After that a test chooses the moment of each
    // note update itself, which is what makes exact comparisons at a given clock time possible.
    void SetUp() override {
        PlayFieldFixture::SetUp();
        StepFrame();
        driver->running = false;
    }
};

struct FontCase {
    const char* word;
    int note;
    int background;
};

// Length is counted in UTF-16 units. The last row shows it: U+1F3B5 takes two units, so with "a"
// it makes three and gives 70, where counting code points would give 85 and counting UTF-8 bytes
// 55. The background flag changes the result just for the one and two unit words here, 100 against
// 85.
TEST(NoteWordSizes, TheFontSizeFollowsTheLengthAndTheKanaRange) {
    const FontCase cases[] = {
        {"a", 85, 100},
        {"ab", 85, 100},
        {"abc", 70, 70},
        {"\u3042\u3044\u3046", 65, 65},  // kana
        {"\u4e00\u4e00\u4e00", 65, 65},  // the range ends at U+4E00 itself
        {"\u4e8c\u4e09\u56db", 70, 70},  // ideographs above it
        {"abcd", 60, 60},
        {"abcde", 55, 55},
        {"\U0001F3B5a", 70, 70},  // two units + one
    };
    for (const FontCase& c : cases) {
        EXPECT_EQ(Note_Word2::FontSizeOf(c.word), c.note) << c.word;
        EXPECT_EQ(Note_Word2::FontSizeOf(c.word, true), c.background) << c.word;
    }
}

TEST(NoteWordColours, TheHitColourFollowsTheEffectStyle) {
    EXPECT_EQ(Note_Word2::HitColorOf(1), (engine::Color{1.0f, 1.0f, 0.6f, 1.0f}));
    EXPECT_EQ(Note_Word2::HitColorOf(2), (engine::Color{1.0f, 1.0f, 0.35f, 1.0f}));
    EXPECT_EQ(Note_Word2::HitColorOf(3), (engine::Color{1.0f, 0.9f, 0.3f, 1.0f}));
    EXPECT_EQ(Note_Word2::HitColorOf(5), (engine::Color{1.0f, 1.0f, 0.35f, 1.0f}));
    EXPECT_EQ(Note_Word2::HitColorOf(9), engine::Color::White());
    EXPECT_EQ(Note_Word2::HitColorOf(4), engine::Color::Black());
    EXPECT_EQ(Note_Word2::HitColorOf(13), engine::Color::Black());
}

// The scale runs linearly from 5 times the original size down to 1 over NoteTime. With an eighth
// of NoteTime left it is 1 + 4 / 8 = 1.5 times.
TEST_F(NoteLooksTest, TheApproachCircleShrinksOntoTheNoteAndGoesAtItsTime) {
    Note_Word2& note = SpawnWord(Row(NoteType::Normal, 3.0f, {}, 0.0f, "ka"));
    const engine::Vector3 org = note.TipCircleOrgScale;
    SetClock(3.0 - note.NoteTime);
    note.NoteUpdate();
    EXPECT_FLOAT_EQ(note.TipCircle->LocalScale().x, org.x * 5.0f);
    SetClock(3.0 - note.NoteTime / 8.0);
    note.NoteUpdate();
    EXPECT_NEAR(note.TipCircle->LocalScale().x, org.x * 1.5f, 1e-4f);
    SetClock(3.0);
    note.NoteUpdate();
    EXPECT_FALSE(note.TipCircle->GetGameObject().ActiveSelf());
}

// The row is swapped on one object, so a label hidden for the blank word has to be switched on
// again by RestNote. The new font size, 60, is the one for four letters.
TEST_F(NoteLooksTest, ABlankWordShowsNoLabelAndTheSameObjectShowsTheNextWord) {
    Note_Word2& note = SpawnWord(Row(NoteType::Normal, 3.0f, {}, 0.0f, " "));
    EXPECT_FALSE(note.isWord);
    EXPECT_FALSE(note.WordText->GetGameObject().ActiveSelf());
    note.DelNote(-2);
    note.RestNote(Row(NoteType::Normal, 4.0f, {}, 0.0f, "sora"));
    EXPECT_TRUE(note.isWord);
    EXPECT_TRUE(note.WordText->GetGameObject().ActiveSelf());
    EXPECT_EQ(note.WordText->Text(), "sora");
    EXPECT_EQ(note.WordText->Settings().fontSize, 60);
}

TEST_F(NoteLooksTest, ABigNoteShowsItsDotWithoutAWordAndHidesItWithOne) {
    Note_Word2& note = SpawnWord(Row(NoteType::BigNote, 3.0f));
    // The dot must be enabled for this note, or the later check that it is hidden would pass
    // without proving anything.
    ASSERT_TRUE(note.UseNotePoint);
    EXPECT_TRUE(note.NotePoint->GetGameObject().ActiveSelf());
    note.DelNote(-2);
    note.RestNote(Row(NoteType::BigNote, 4.0f, {}, 0.0f, "hi"));
    EXPECT_FALSE(note.NotePoint->GetGameObject().ActiveSelf());
}

// A link picks index 1 of the picture arrays. The second DelNote reaches a note that has already
// ended, and the end action must not run again, since its owner would otherwise be told twice.
TEST_F(NoteLooksTest, ALinkedNoteShowsTheLinkedPicturesAndEndingCallsItsEndActionOnce) {
    GameNoteData row = Row(NoteType::HoldNote, 3.0f, {}, 1.0f);
    row.isLinke = true;
    Note_Word2& note = SpawnWord(row);
    EXPECT_EQ(note.NoteSprite->GetSprite(), note.NoteImages[1]);
    EXPECT_EQ(note.HoldTip->GetSprite(), note.HoldTipSprite[1]);
    int closed = 0;
    note.OnEndEvent = [&closed] { ++closed; };
    note.DelNote(3);
    note.DelNote(-2);
    EXPECT_EQ(closed, 1);
    // The flag is cleared on the note itself before the reset, so what follows checks the return
    // to picture 0 and not whether RestNote clears the flag.
    note.isLinke = false;
    note.RestNote(Row(NoteType::HoldNote, 4.0f, {}, 1.0f));
    EXPECT_EQ(note.NoteSprite->GetSprite(), note.NoteImages[0]);
}

TEST_F(NoteLooksTest, AWordHitBetterThanGoodTakesTheHitColourAndAMissKeepsItsOwn) {
    Note_Word2& hit = SpawnWord(Row(NoteType::Normal, 3.0f, {}, 0.0f, "yes"));
    Note_Word2& missed = SpawnWord(Row(NoteType::Normal, 3.0f, {}, 0.0f, "no"));
    hit.DelNote(2);
    missed.DelNote(0);
    EXPECT_EQ(hit.WordText->GetColor(), Note_Word2::HitColorOf(MGSetting::FXStyle));
    EXPECT_EQ(hit.WordAnimator->CurrentStateName(), "TextHit");
    EXPECT_EQ(missed.WordText->GetColor(), engine::Color::White());
    EXPECT_EQ(missed.WordAnimator->CurrentStateName(), "TextOut");
    // The colours are compared before this step because the fade changes alpha, and alpha is part
    // of the compared colour. 0.3 s is comfortably longer than the fade.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(hit.WordText->GetColor().a, 0.0f) << "faded in 0.2 s";
}

TEST_F(NoteLooksTest, PausedNotesHoldTheirLooksAndResumeWhereTheyStood) {
    Note_Word2& note = SpawnWord(Row(NoteType::ArrowNote, 3.0f, {}, 90.0f));
    StepSeconds(0.2);
    const float turned = note.NoteSprite->GetTransform().LocalEulerAngles().z;
    const float bob = note.Arrow->GetTransform().LocalPosition().y;
    note.NotePause();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(note.NoteSprite->GetTransform().LocalEulerAngles().z, turned);
    EXPECT_FLOAT_EQ(note.Arrow->GetTransform().LocalPosition().y, bob);
    note.NoteResume();
    StepSeconds(0.1);
    EXPECT_NE(note.Arrow->GetTransform().LocalPosition().y, bob);
}

TEST_F(NoteLooksTest, RemovalWithoutAnimationHidesAtOnceEvenDuringTheEndSequence) {
    Note_Word2& note = SpawnWord(Row(NoteType::Normal, 3.0f));
    note.DelNote(1);
    StepSeconds(0.3);
    // Still being active proves that the end sequence is running. Without this the final check
    // could pass on a note that had already hidden itself. No frame is stepped after DelNote(-2),
    // so the hiding happens inside the call.
    ASSERT_TRUE(note.GetGameObject().ActiveSelf());
    note.DelNote(-2);
    EXPECT_FALSE(note.GetGameObject().ActiveSelf());
}

// The clock time and the track position are separate values, and both are set before each update.
// The position table is rebuilt first because TimeToPos reads it. Half a second early the note is
// 0.5 * FallSpeed short of the line at z = -50, so at a speed of 100 it would be at z = 0. EndY is
// compared with world z despite its name.
TEST_F(NoteLooksTest, AFallingNoteReachesTheLineExactlyAtItsTime) {
    FallNote& note = SpawnFall(Row(NoteType::Normal, 3.0f), 2);
    EXPECT_FLOAT_EQ(note.WorldPosition().x, FallOrigin.x - 50.0f) << "the third lane";
    Clock().SpeedTrackPosReset();
    SetClock(3.0 - 0.5);
    Clock().GameTimerPos = Clock().TimeToPos(2.5f);
    note.NoteUpdate();
    EXPECT_NEAR(note.WorldPosition().z, -50.0f + 0.5f * MGSysteam::FallSpeed, 1e-3f);
    SetClock(3.0);
    Clock().GameTimerPos = Clock().TimeToPos(3.0f);
    note.NoteUpdate();
    EXPECT_FLOAT_EQ(note.WorldPosition().z, FallNote::EndY);
}

// Up to 100 the target is the fall speed itself, from 100 to 200 it stays at 100, and above that
// it is half the speed, so 300 gives 150.
TEST(FallNoteSpeeds, APassingNoteEasesTowardASpeedOfItsFallSpeed) {
    EXPECT_FLOAT_EQ(FallNote::PassSpeedTarget(80.0f), 80.0f);
    EXPECT_FLOAT_EQ(FallNote::PassSpeedTarget(100.0f), 100.0f);
    EXPECT_FLOAT_EQ(FallNote::PassSpeedTarget(180.0f), 100.0f);
    EXPECT_FLOAT_EQ(FallNote::PassSpeedTarget(200.0f), 100.0f);
    EXPECT_FLOAT_EQ(FallNote::PassSpeedTarget(300.0f), 150.0f);
}

TEST_F(NoteLooksTest, AHoldStripIsItsLengthAtTheFallSpeedAndShrinksToItsCaps) {
    MGSysteam::FallSpeed = 100.0f;
    FallNote& note = SpawnFall(Row(NoteType::HoldNote, 3.0f, {}, 1.0f), 0);
    const float scale = note.GetTransform().LocalScale().y;
    EXPECT_FLOAT_EQ(note.HoldLine_MaxLength * scale, 100.0f) << "100 world units";
    EXPECT_FLOAT_EQ(note.StripSprite->Size().y, note.HoldLine_MaxLength + FallNote::StripCap);
    EXPECT_FLOAT_EQ(note.StripSubSprite->Size().y, note.HoldLine_MaxLength + FallNote::StripSubCap);
    SetFrameTime(0.1);
    // Thirteen steps take the clock from 3.0 to 4.2, past the hold's end at 4.0. The strips must
    // stop at their caps and not shrink below them.
    for (int i = 0; i <= 12; ++i) {
        SetClock(3.0 + 0.1 * i);
        Clock().NoteDeltaTime = 0.1f;
        note.HoldLineUpdate();
    }
    EXPECT_FLOAT_EQ(note.StripSprite->Size().y, FallNote::StripCap);
    EXPECT_FLOAT_EQ(note.StripSubSprite->Size().y, FallNote::StripSubCap);
}

TEST_F(NoteLooksTest, APerfectOnANoteThatPassedTheLineEndsItBackOnTheLine) {
    FallNote& note = SpawnFall(Row(NoteType::Normal, 3.0f), 1);
    SetClock(3.05);
    Clock().NoteDeltaTime = 0.05f;
    note.NoteUpdate();
    ASSERT_LT(note.WorldPosition().z, FallNote::EndY);
    note.DelNote(2);
    EXPECT_FLOAT_EQ(note.WorldPosition().z, FallNote::EndY);
}

// At 120 BPM a beat lasts 0.5 s, so the checks at 3.25 and 3.5 are half a beat apart and each
// finds one more miss. The counts are absolute and need the shared miss counter to start at zero.
TEST_F(NoteLooksTest, AnUntouchedWordHoldShowsItsReleasedLookAndMissesEachTickInTurn) {
    MGSysteam::BPM = 120.0f;
    Note_Word2& note = SpawnWord(Row(NoteType::HoldNote, 3.0f, {}, 1.0f));
    SetClock(3.0);
    note.NoteUpdate();
    EXPECT_TRUE(note.isHoldAction);
    EXPECT_EQ(note.NoteSprite->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    SetClock(3.25);
    note.NoteUpdate();
    EXPECT_EQ(MGSysteam::Miss(), 1);
    SetClock(3.5);
    note.NoteUpdate();
    EXPECT_EQ(MGSysteam::Miss(), 2);
    SetClock(4.01);
    note.NoteUpdate();
    EXPECT_EQ(MGSysteam::Miss(), 3) << "the last tick goes at the end";
    EXPECT_EQ(note.MyStatus, NoteStatus::Death);
}

}  // namespace
}  // namespace rhythm_test
