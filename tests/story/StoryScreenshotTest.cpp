// The story's popups drawn off-screen at half the reference size with the generated art: the
// dialogue box with two portraits, one in the middle over the map, a selection of four choices, and both
// option-event popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/testing/OffscreenScreen.h"
#include "story/events/ChooseEventPopups.h"
#include "story/events/PopupUI_ChooseEvent_Character.h"
#include "story/events/PopupUI_ChooseEvent_Situation.h"
#include "tests/story/dialogue/RunnerFixture.h"
#include "ui/station/ShownLayoutCheck.h"

namespace story_test {
namespace {

// Adds real drawing to the runner fixture: an off-screen target is opened for each test, and the
// helpers below capture it and read colours at canvas positions measured from the centre.
class StoryScreenshotTest : public RunnerFixture {
protected:
    static constexpr int Width = engine::testing::OffscreenScreen::Width;
    static constexpr int Height = engine::testing::OffscreenScreen::Height;

    void SetUp() override {
        RunnerFixture::SetUp();
        // The story fixture installs a fixed-width font for tests that only measure text. Dropping
        // it here, after the base set-up, keeps it out of the pictures.
        engine::FontLibrary::Reset();
        Backend().SetScreen({Width, Height});
        ASSERT_TRUE(screen.Open());
        // A fixed seed makes whatever the option-event popups draw by chance the same in every
        // run. It is static, so TearDown clears it again; otherwise it would carry over into later
        // tests.
        PopupUI_ChooseEventBase::SetSeedForTests(0);
        StepFrame();
    }
    void TearDown() override {
        PopupUI_ChooseEventBase::SetSeedForTests(std::nullopt);
        // The screen is closed while the fixture it draws from still exists, in the reverse order
        // of SetUp.
        screen.Close();
        RunnerFixture::TearDown();
    }
    engine::Image Capture(const std::string& name) {
        // One more frame brings the latest changes of the scene into the picture.
        StepFrame();
        return screen.Capture(BRIM_TEST_OUTPUT_DIR, "story", name);
    }
    static engine::Color32 At(const engine::Image& pixels, float x, float y) {
        return engine::testing::OffscreenScreen::At(pixels, x, y);
    }
    static std::string Rgb(engine::Color32 c) { return engine::testing::OffscreenScreen::Rgb(c); }
    // A warm paper colour: the speech box and the event panels.
    static void ExpectPaper(const engine::Image& pixels, float x, float y) {
        const engine::Color32 c = At(pixels, x, y);
        EXPECT_GT(c.r, 200) << Rgb(c);
        // The lead of red over blue tells warm paper from plain white, which would pass the
        // brightness check alone.
        EXPECT_GT(c.r, c.b + 10) << Rgb(c);
    }
    template <typename T>
    T* OpenEvent(const std::string& id, bool bigMap) {
        // The row is dereferenced, so the id has to exist in the option-event table. EXPECT is
        // used in place of ASSERT because a gtest ASSERT returns without a value and cannot stand
        // in a function that returns one.
        EXPECT_TRUE(
            ChooseEventPopups::Open(*TableManager::OptionEventTable.GetData(id), Map, 1, bigMap, nullptr));
        T* popup = nullptr;
        // The popup is looked up again on each step, since it may appear some frames after Open
        // and counts only once it is shown.
        EXPECT_TRUE(StepUntil([&] {
            popup = station->FindPopup<T>();
            return popup != nullptr && popup->IsShow();
        }));
        return popup;
    }

    engine::testing::OffscreenScreen screen;
};

TEST_F(StoryScreenshotTest, TheDialogueBoxWithTwoPortraits) {
    // A line's key is the script id and its row number. Script puts the start row at 0, so the
    // background action is row 1 and the two dialogue rows are 2 and 3.
    WriteLines({{"TST_two_2", "We made it! Sand, sun and not a soul in sight."},
                {"TST_two_3", "Then this beach is home for now. I like it already!"}});
    Script("TST_two", 0,
           {Row{"Action", "ChangeBG", "Story_Beach", "", "", {}}, Row{"Dialogue", "0", "", "L", "line", {}},
            Row{"Dialogue", "1", "", "R", "line", {}}});
    Open("TST_two");
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueL.Get()));
    // The first line is fully revealed, so this tap moves on to Pip's line instead of being
    // ignored.
    TapScreen();
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueR.Get()));
    StepSeconds(0.4);
    const engine::Image pixels = Capture("story_dialogue_two_portraits");
    ExpectPaper(pixels, -300.0f, -420.0f);
    // Juno's teal coat on the left (greyed while Pip speaks) and Pip's purple coat on the right.
    const engine::Color32 left = At(pixels, -660.0f, -120.0f);
    EXPECT_GT(left.g, left.r) << Rgb(left);
    const engine::Color32 right = At(pixels, 400.0f, -120.0f);
    EXPECT_GT(right.b, right.g + 40) << Rgb(right);
    EXPECT_GT(right.r, right.g) << Rgb(right);
    EXPECT_TRUE(popup->ElementDialogueCharacter_L->IsShow());
    EXPECT_TRUE(popup->ElementDialogueCharacter_R->IsShow());
}

// A dialogue over the map with the speaker in the middle: the speech box's line lies on the box, over
// the portrait's lower half, as a player sees it.
TEST_F(StoryScreenshotTest, TheMiddlePortraitUnderTheSpeechBox) {
    WriteLines({{"TST_mid_1", "A real home at last. Two floors and a porch!"}});
    Script("TST_mid", 0, {Row{"Dialogue", "0", "", "M", "line", {}}});
    Open("TST_mid");
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueM.Get()));
    StepSeconds(0.4);
    const engine::Image pixels = Capture("story_dialogue_middle_portrait");
    ExpectPaper(pixels, -300.0f, -420.0f);
    EXPECT_TRUE(popup->ElementDialogueCharacter_M->IsShow());
    // The check returns a list of layout faults. Comparing it with an empty list makes a failure
    // print the faults themselves.
    EXPECT_EQ(ShownLayoutCheck::FaultsUnder(
                  popup->GetGameObject(), "PopupUI_Dialogue",
                  engine::Rect{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)}),
              std::vector<std::string>{});
}

TEST_F(StoryScreenshotTest, ASelectionOfFourChoices) {
    WriteLines({{"TST_four_2", "Which way around the lake?"}});
    // With the start row at 0, the question is row 2 and its options are rows 3 to 6. Each of them
    // leads to the Wait at row 7. The options have no line in the table, so their labels appear as
    // written here.
    Script("TST_four", 0,
           {Row{"Action", "ChangeBG", "Story_Grove", "", "", {}},
            Row{"Selection", "1", "", "L", "question", {3, 4, 5, 6}},
            Row{"Option", "", "", "", "North shore", {7}}, Row{"Option", "", "", "", "South reeds", {7}},
            Row{"Option", "", "", "", "Across the ice", {7}},
            Row{"Option", "", "", "", "Wait for the fog to lift", {7}},
            Row{"Action", "Wait", "10", "", "", {}}});
    Open("TST_four");
    ASSERT_TRUE(
        StepUntil([&] { return popup->DialogueChooseDatas[3].ButtonChoose->GetGameObject().ActiveSelf(); }));
    StepSeconds(0.4);
    const engine::Image pixels = Capture("story_selection_four_choices");
    // The four buttons are 120 apart from top to bottom, and one point is read on each.
    for (float y : {250.0f, 130.0f, 10.0f, -110.0f}) {
        const engine::Color32 c = At(pixels, -380.0f, y);
        EXPECT_GT(c.b, c.r) << "a blue choice button at " << y << ": " << Rgb(c);
    }
    EXPECT_EQ(popup->DialogueChooseDatas[3].TextChoose->GetText(), "Wait for the fog to lift");
}

TEST_F(StoryScreenshotTest, TheCharacterOptionEvent) {
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Character>("OE_0_1", false);
    // Being shown is not enough here: the popup passes through states, and the panel is checked
    // only once it has reached its content.
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eChooseEvent_Character_State::ShowContent; }));
    StepSeconds(0.4);
    const engine::Image pixels = Capture("story_option_event_character");
    ExpectPaper(pixels, 330.0f, -90.0f);
    const engine::Color32 portrait = At(pixels, -660.0f, -120.0f);
    EXPECT_GT(portrait.g, portrait.r) << "Juno's teal shirt: " << Rgb(portrait);
}

TEST_F(StoryScreenshotTest, TheSituationOptionEvent) {
    auto* popup = OpenEvent<PopupUI_ChooseEvent_Situation>("OE_0_2", true);
    // The situation group becoming active is the sign that the picture and its panel are up; the
    // short wait after it lets them settle.
    ASSERT_TRUE(StepUntil([&] { return popup->GroupSituation->ActiveSelf(); }));
    StepSeconds(0.3);
    const engine::Image pixels = Capture("story_option_event_situation");
    ExpectPaper(pixels, 0.0f, -460.0f);
    // The storm picture: grey clouds above the panel.
    const engine::Color32 sky = At(pixels, -300.0f, 380.0f);
    EXPECT_LT(sky.r, 160) << Rgb(sky);
}

}  // namespace
}  // namespace story_test
