/*
 * Tests the pictures shown beside the notes, the line linking two notes, and the sorting of words
 * into texts by length. For the pictures, ShowSet hands a row to one of two slots in turn,
 * NoteUpdate shows or ends it by the song time passed in, and StepSeconds runs the tweens that
 * grow and fade it. Those two times are independent, so a test has to advance each one itself. The
 * size, placement and angle rules are also checked directly through static functions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/SystemSetting.h"
#include "core/tween/Tool_Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "rhythm/BRIMShowNote_Obj.h"
#include "rhythm/DoubleLine.h"
#include "rhythm/RolePicturePlace.h"
#include "rhythm/ShowNote_Data.h"
#include "rhythm/Tool_BRIMOptimizationText.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {
namespace {

// Type 11 makes a character row and 12 a story row. The picture is due at `time` and ends `length`
// seconds later; for a character, value.z picks the spoken line and 0 means silence.
GameNoteData ShowRow(int type, float time, float length, engine::Vector3 pos, Vector3Int value) {
    GameNoteData row;
    row.Type = type;
    row.time = time;
    row.NoteValue = length;
    row.Pos = pos;
    row.SPValue = value;
    return row;
}

class ShowNotesTest : public RhythmFixture {
protected:
    // The base comes first because it starts the engine the display is built in; one frame then
    // passes before any row is set.
    void SetUp() override {
        RhythmFixture::SetUp();
        display = &BRIMShowNote_Obj::Build(engine::GameObject::Create("Field"));
        StepFrame();
    }
    ShowNoteGroup& Story(int i) { return *display->ShowNote_StoryDataList[static_cast<size_t>(i)]; }
    ShowNoteGroup_Role& Role(int i) { return *display->ShowNote_RoleDataList[static_cast<size_t>(i)]; }
    BRIMShowNote_Obj* display = nullptr;
};

TEST_F(ShowNotesTest, ACharacterOnTheRightIsMirroredAndSpeaksItsLine) {
    display->ShowSet(ShowRow(11, 1.0f, 2.0f, {200, 0, 0}, {3, 0, 7}));
    display->ShowSet(ShowRow(11, 1.0f, 2.0f, {-200, 0, 0}, {3, 0, 0}));
    // Two rows move the index from 0 to 1 and back to 0.
    EXPECT_EQ(display->NowRoleId, 0) << "two character slots handed out in turn";
    display->NoteUpdate(1.1f);
    EXPECT_EQ(Role(0).MyStatus, ShowNoteGroup::Status::Normal);
    EXPECT_FLOAT_EQ(Role(0).ShowImage->GetGameObject().GetTransform().LocalScale().x, -1.0f);
    EXPECT_FLOAT_EQ(Role(1).ShowImage->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Role(0).TextDialogue->GetText(), "One more verse.");
    // The speech is switched on and off at the text's parent, so that object's flag is the one to
    // check.
    EXPECT_TRUE(Role(0).TextDialogue->GetGameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(Role(1).TextDialogue->GetGameObject().Parent()->ActiveSelf()) << "line 0: no speech";
    // The expected width of 100 belongs to 16:9; other shapes may have another size.
    if (SystemSetting::ScreenRatioType() == SystemSetting::screenRatioType::W16H9)
        EXPECT_FLOAT_EQ(Role(0).ShowImage->GetGameObject().GetRectTransform()->SizeDelta().x, 100.0f);
}

TEST_F(ShowNotesTest, AStoryPictureGrowsOverItsLengthAndFadesOutAfterIt) {
    display->ShowSet(ShowRow(12, 1.0f, 3.0f, {10, 20, 0}, {5, 0, 0}));
    EXPECT_FALSE(Story(0).Shown()) << "waits for its time";
    display->NoteUpdate(1.01f);
    EXPECT_TRUE(Story(0).Shown());
    // Reads the width afresh at each call, as the tween changes it between checks.
    auto size = [this] { return Story(0).ShowImage->GetGameObject().GetRectTransform()->SizeDelta().x; };
    EXPECT_FLOAT_EQ(size(), 275.0f);
    // The row lasts 3 s and growth takes 0.5 s less, so 2.6 s is just past its 2.5 s end.
    StepSeconds(2.6);
    EXPECT_NEAR(size(), 300.0f, 0.5f) << "grown over 3 - 0.5 s";
    // The row ends at 1 + 3 = 4 s. The status turns to Death at once, but the picture goes only
    // after the fade has been stepped.
    display->NoteUpdate(4.01f);
    EXPECT_EQ(Story(0).MyStatus, ShowNoteGroup::Status::Death);
    StepSeconds(0.6);
    EXPECT_FALSE(Story(0).Shown()) << "faded over 0.5 s and parked";
}

TEST_F(ShowNotesTest, AReusedSlotShowsAtFullOpacity) {
    display->ShowSet(ShowRow(12, 1.0f, 1.0f, {}, {5, 0, 0}));
    display->NoteUpdate(1.1f);
    // The row ended at 2 s, so this starts the fade, which leaves the slot transparent for its
    // next user.
    display->NoteUpdate(2.1f);
    StepSeconds(0.6);
    ASSERT_FALSE(Story(0).Shown());
    // The two slots come round to the first again.
    display->ShowSet(ShowRow(12, 3.0f, 1.0f, {}, {5, 0, 0}));
    display->ShowSet(ShowRow(12, 3.0f, 1.0f, {}, {5, 0, 0}));
    display->NoteUpdate(3.1f);
    EXPECT_TRUE(Story(0).Shown());
    // Would fail if the opacity left by the earlier fade were carried into the new picture.
    EXPECT_FLOAT_EQ(Story(0).ImageObj->Alpha(), 1.0f);
}

TEST_F(ShowNotesTest, AThirdStoryRowTakesOverTheFirstSlotAndOutHidesWhatWaits) {
    display->ShowSet(ShowRow(12, 1.0f, 5.0f, {}, {5, 2, 0}));
    display->ShowSet(ShowRow(12, 1.0f, 5.0f, {}, {6, 0, 0}));
    display->NoteUpdate(1.5f);
    // Both slots are taken, so the third row returns to slot 0, whose picture was due to run until
    // 6 s.
    display->ShowSet(ShowRow(12, 3.0f, 5.0f, {}, {7, 0, 0}));
    EXPECT_FALSE(Story(0).Shown()) << "its picture vanishes at once";
    EXPECT_EQ(Story(0).MyStatus, ShowNoteGroup::Status::Ready);
    // Slot 0 is still waiting for 3 s at this point; without this call the update at 3.5 s would
    // show it.
    display->Out();
    display->NoteUpdate(3.5f);
    EXPECT_FALSE(Story(0).Shown()) << "a slot that was set up but not shown never shows";
    display->Close();
    // Hidden straight after Close, with no frame stepped and no fade to wait for.
    EXPECT_FALSE(Story(1).Shown());
}

// Size does not simply grow with the id: 102 gives 300, yet 103 drops back to 260.
TEST_F(ShowNotesTest, TheSecondPresenterSizesStoryPicturesByTheirId) {
    EXPECT_FLOAT_EQ(ShowNote_Data::StorySizeOf(49), 260.0f);
    EXPECT_FLOAT_EQ(ShowNote_Data::StorySizeOf(75), 275.0f);
    EXPECT_FLOAT_EQ(ShowNote_Data::StorySizeOf(100), 275.0f);
    EXPECT_FLOAT_EQ(ShowNote_Data::StorySizeOf(102), 300.0f);
    EXPECT_FLOAT_EQ(ShowNote_Data::StorySizeOf(103), 260.0f);
}

// Both presenters place a character picture by one table of screen shapes.
TEST_F(ShowNotesTest, ACharacterPictureStandsByTheScreenShape) {
    using Ratio = SystemSetting::screenRatioType;
    const struct {
        Ratio ratio;
        float y;
        float size;
    } cases[] = {{Ratio::W16H8, -25, 100},
                 {Ratio::W16H9, -25, 100},
                 {Ratio::W16H10, -29, 105},
                 {Ratio::W3H2, -35, 110},
                 {Ratio::W4H3, -35, 120}};
    for (const auto& c : cases) {
        const auto place = RolePicturePlace::For(c.ratio);
        // Must stop the test on an empty result, as the next lines dereference it.
        ASSERT_TRUE(place) << static_cast<int>(c.ratio);
        EXPECT_FLOAT_EQ(place->y, c.y);
        EXPECT_FLOAT_EQ(place->size, c.size);
    }
    EXPECT_FALSE(RolePicturePlace::For(Ratio::Null));
    // A picture right of the centre is mirrored; one exactly at the centre counts as not on the
    // right and keeps its scale.
    EXPECT_FLOAT_EQ(RolePicturePlace::FacingScale(200.0f), -1.0f);
    EXPECT_FLOAT_EQ(RolePicturePlace::FacingScale(0.0f), 1.0f);
    // The shown slot follows the table for the screen the test runs on.
    display->ShowSet(ShowRow(11, 1.0f, 2.0f, {-200, 0, 0}, {3, 0, 0}));
    // ShowSet alone has already placed the picture, so no NoteUpdate is needed. The screen's shape
    // may have no entry in the table, hence the guard.
    const auto place = RolePicturePlace::For(SystemSetting::ScreenRatioType());
    if (place) {
        const engine::RectTransform& rect = *Role(0).ShowImage->GetGameObject().GetRectTransform();
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -200.0f);
        // The height comes from the table, not from the row, whose own y is 0; only x is taken
        // from the row.
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, place->y);
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, place->size);
    }
}

// Angles are in degrees on the x-z plane and depend on the order of the points: swapping them
// turns 0 into -180. Two equal points give 90, the same as a line straight along z.
TEST_F(ShowNotesTest, ALinkLineLiesAlongItsNotes) {
    EXPECT_NEAR(DoubleLine::AngleOf({0, 0, 0}, {30, 0, 0}), 0.0f, 1e-3);
    EXPECT_NEAR(DoubleLine::AngleOf({30, 0, 0}, {0, 0, 0}), -180.0f, 1e-3);
    EXPECT_NEAR(DoubleLine::AngleOf({0, 0, 0}, {0, 0, 30}), 90.0f, 1e-3);
    EXPECT_NEAR(DoubleLine::AngleOf({0, 0, 0}, {0, 0, 0}), 90.0f, 1e-3);
    engine::GameObject& holder = engine::GameObject::Create("LinePool");
    engine::GameObject& object = engine::GameObject::Create("Line", &holder);
    DoubleLine& line = DoubleLine::Build(object);
    line.Show({0, 0, 0}, {30, 0, 0});
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(line.targetSize.x, 3.0f);
    line.Close();
    // A second Close while the line is already closing must leave it in Wait.
    line.Close();
    EXPECT_EQ(line.MyState, DoubleLine::State::Wait);
    StepSeconds(0.15);
    // Ends the closing at once: the line is Ready and inactive with no further frame.
    line.FastClose();
    EXPECT_EQ(line.MyState, DoubleLine::State::Ready);
    EXPECT_FALSE(object.ActiveSelf());
}

// A plain TEST, since sorting words needs no engine or fixture.
TEST(OptimizationTextTest, WordsGoToTheTextOfTheirLength) {
    auto row = [](std::string word) {
        auto made = std::make_unique<GameNoteData>();
        made->word = std::move(word);
        return made;
    };
    // Owns the rows, because the lists passed on hold only pointers. Each row has its own
    // allocation, so those pointers stay valid as the vector grows.
    std::vector<std::unique_ptr<GameNoteData>> keep;
    auto rows = [&keep, &row](std::initializer_list<const char*> words) {
        std::vector<const GameNoteData*> list;
        for (const char* word : words) {
            keep.push_back(row(word));
            list.push_back(keep.back().get());
        }
        return list;
    };
    // The first and third lists feed the note texts, third list first: "x" comes before "a" and
    // "潮". The second list feeds the big texts. Length is counted in characters, not bytes, so "潮"
    // goes with the single letters.
    const auto texts = Tool_BRIMOptimizationText::TextsOf(rows({"a", "潮", "ab", "abc", "abcd"}),
                                                          rows({"", "ab", "abc", "abcd", "潮の音"}),
                                                          rows({"うたう", "abc", "x", "ab", "hello"}));
    EXPECT_EQ(texts.note[0], "xa潮");
    // Joins "abc" and "ab" of the third list with "ab" and "abc" of the first. Repeats are kept,
    // three Latin letters share the text of two, and "abcd" and "hello" reach no note text.
    EXPECT_EQ(texts.note[1], "abcabababc");
    EXPECT_EQ(texts.note[2], "うたう") << "three kana";
    // The empty word adds nothing. Big words part by two, three and four characters, and here
    // three Latin letters share a text with three Japanese characters.
    EXPECT_EQ(texts.big[0], "ab");
    EXPECT_EQ(texts.big[1], "abc潮の音");
    EXPECT_EQ(texts.big[2], "abcd");
}

}  // namespace
}  // namespace rhythm_test
