// The speech box and the portrait slot: the name lookup, when the box fades in, the reveal and its
// timing by language, the portrait's sizes, entrance, exit, shake and talking tint.
#include <gtest/gtest.h>

#include <string>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "story/StoryLayout.h"
#include "story/dialogue/ElementDialogue.h"
#include "story/dialogue/ElementDialogueCharacter.h"
#include "tests/story/StoryFixture.h"

namespace story_test {
namespace {

// Builds one speech box and one portrait slot on a fresh canvas for each test and checks them
// between stretches of stepped time. Give hands the box a line and counts its two callbacks, one
// for a line that has finished and one for an empty line. Durations are pinned from both sides: a
// step that ends just short of the expected time must find nothing done, and a short further step
// must find it done. The slot's tests go through sizes, entrance, tint, exit and shake in that
// order on one object, so each step starts from the state the last one left.
class ElementDialogueTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        box = &StoryLayout::SpeechBox(canvas, "Box", {0.0f, -350.0f}, {1560.0f, 300.0f}, "L");
        slot = &StoryLayout::PortraitSlot(canvas, "Slot", {500.0f, 0.0f}, {90.0f, 0.0f});
        StepFrame();
    }
    // Both counters are zeroed before SetData, since a callback that ran inside the call would
    // otherwise be wiped out.
    void Give(const std::string& line, const std::string& name, bool same) {
        ends = 0;
        empties = 0;
        box->SetData(
            line, name, same, [this] { ++ends; }, [this] { ++empties; });
    }

    ElementDialogue* box = nullptr;
    ElementDialogueCharacter* slot = nullptr;
    int ends = 0;
    int empties = 0;
};

TEST_F(ElementDialogueTest, TheNameIsLookedUpAndAMissingOneShowsTheKey) {
    Give("Hi", "2", false);
    // Read without stepping a frame: the name stands at once, even while the box of a new speaker
    // is still fading in.
    EXPECT_EQ(box->TextName->GetText(), "Soren");
    Give("Hi", "Stranger", false);
    EXPECT_EQ(box->TextName->GetText(), "Stranger");
    Give("Hi", "Nobody", false);
    EXPECT_EQ(box->TextName->GetText(), "Name_Nobody");
}

TEST_F(ElementDialogueTest, ANewSpeakerFadesTheBoxInFirstAndTheSameSpeakerTypesAtOnce) {
    struct Case {
        std::string line;
        bool same;
        bool fades;
        int ends;
        int empties;
    };
    for (const Case& c : {Case{"Hello there", false, true, 1, 0}, Case{"Hello there", true, false, 1, 0},
                          Case{"", false, true, 0, 1}, Case{"", true, false, 0, 1}}) {
        SCOPED_TRACE(c.line + (c.same ? " same" : " new"));
        // Starting from full alpha makes a value below 1 right after Give the mark of a fade begun
        // by this very line.
        box->CanvasGroupThis->SetAlpha(1.0f);
        Give(c.line, "0", c.same);
        EXPECT_EQ(box->CanvasGroupThis->Alpha() < 1.0f, c.fades);
        // A same-speaker line is set whole at once, and its characters are then revealed by their
        // scale; a fading box holds no text yet.
        EXPECT_EQ(box->TextDialogue->GetText(), c.fades ? "" : c.line);
        if (c.fades) {
            StepSeconds(0.25);
            EXPECT_EQ(ends + empties, 0) << "still fading in";
        }
        StepSeconds(0.5);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(empties, c.empties);
        EXPECT_FLOAT_EQ(box->CanvasGroupThis->Alpha(), 1.0f);
    }
}

TEST_F(ElementDialogueTest, TheRevealTakesHalfAnIntervalACharacterByLanguage) {
    struct Case {
        int language;
        float interval;
    };
    // With 40 characters the reveal lasts 21 intervals: 0.273 s at 0.013, 0.588 s at 0.028 and
    // 0.84 s at 0.04.
    const std::string line(40, 'x');
    for (const Case& c :
         {Case{LocalizationManager::EnglishIndex, 0.013f}, Case{0, 0.04f}, Case{1, 0.04f}, Case{3, 0.028f}}) {
        SCOPED_TRACE(c.language);
        LocalizationManager::ChangeLanguage(c.language);
        EXPECT_FLOAT_EQ(ElementDialogue::RevealInterval(), c.interval);
        // The same speaker is given so that no fade adds to the measured time.
        Give(line, "0", true);
        // (n / 2 + 1) intervals after the start.
        const double total = (40.0 / 2.0 + 1.0) * c.interval;
        StepSeconds(total - 0.05);
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(box->Revealed());
        StepSeconds(0.1);
        EXPECT_EQ(ends, 1);
        // Index 39 is the last character, so its full scale means the reveal ran to the end of the
        // line.
        EXPECT_FLOAT_EQ(box->TextDialogue->GetCharacterTransform(39).scale, 1.0f);
    }
    // The language is static state that outlives the fixture, so later tests would run with index
    // 3 without this.
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

TEST_F(ElementDialogueTest, APortraitSizeAppliesOnceAndSizeZeroLeavesTheRectangle) {
    struct Step {
        int size;
        float width;
        int applied;
    };
    // Size 0 keeps the width of 1200 but is recorded as 0, so the size 2 after it differs from the
    // record again.
    for (const Step& s : {Step{1, 1000.0f, 1}, Step{2, 1200.0f, 2}, Step{2, 1200.0f, 2}, Step{0, 1200.0f, 0},
                          Step{2, 1200.0f, 2}, Step{1, 1000.0f, 1}}) {
        slot->SetData("1", s.size);
        EXPECT_EQ(slot->RectTransformThis->SizeDelta().x, s.width) << s.size;
        EXPECT_EQ(slot->BeforerSize, s.applied);
    }
    ASSERT_TRUE(StepUntil([&] { return slot->ImageCharacter->Enabled(); }));
    EXPECT_NE(slot->ImageCharacter->GetSprite(), nullptr) << "Character_1.png";
    // The image is enabled in the end even for an unknown character, so only the null sprite tells
    // that the picture is missing.
    slot->SetData("99", 1);
    ASSERT_TRUE(StepUntil([&] { return slot->ImageCharacter->Enabled(); }));
    EXPECT_EQ(slot->ImageCharacter->GetSprite(), nullptr) << "a missing portrait shows no picture";
}

TEST_F(ElementDialogueTest, AnEntranceTakesThreeTenthsAndAnExitFourTenthsShownOrNot) {
    int done = 0;
    slot->ShowAction([&] { ++done; });
    // The slot counts as shown from the call on, not from the end of the entrance.
    EXPECT_TRUE(slot->IsShow());
    EXPECT_EQ(slot->RectTransformThis->AnchoredPosition().x, slot->Show_FromPos.x);
    StepSeconds(0.25);
    EXPECT_EQ(done, 0);
    StepSeconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(slot->ImageCharacter->GetColor().a, 1.0f);
    EXPECT_EQ(slot->RectTransformThis->AnchoredPosition().x, slot->ShowToPos.x);
    slot->DoTalk(false);
    StepSeconds(0.35);
    EXPECT_NEAR(slot->ImageCharacter->GetColor().r, 0.5f, 0.01f);
    slot->DoTalk(true);
    StepSeconds(0.35);
    EXPECT_NEAR(slot->ImageCharacter->GetColor().r, 1.0f, 0.01f);
    // The second pass hides a slot that is already hidden: its callback must still wait the full
    // four tenths, so callers can rely on the same delay.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        done = 0;
        slot->HideAction([&] { ++done; });
        StepSeconds(0.35);
        EXPECT_FALSE(slot->IsShow());
        EXPECT_EQ(done, 0);
        StepSeconds(0.1);
        EXPECT_EQ(done, 1);
    }
    // Talking on a hidden slot changes nothing.
    const engine::Color before = slot->ImageCharacter->GetColor();
    slot->DoTalk(false);
    StepSeconds(0.4);
    EXPECT_EQ(slot->ImageCharacter->GetColor().r, before.r);
    done = 0;
    // An entrance without a callback is allowed; 0.4 s outlasts it, so the shake starts from the
    // resting position.
    slot->ShowAction(nullptr);
    StepSeconds(0.4);
    slot->DoShake(25.0f, [&] { ++done; });
    StepSeconds(0.35);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(slot->RectTransformThis->AnchoredPosition().x, slot->ShowToPos.x, 0.01f)
        << "a shake ends where it began";
}

}  // namespace
}  // namespace story_test
