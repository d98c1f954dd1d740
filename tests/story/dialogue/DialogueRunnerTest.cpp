// The dialogue runner on fixture scripts: every row kind and command, pages and taps, the speaker
// memory, up to four choices, the skip, the end sequence with its follow-ups, and test and review runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/ComBGMPlayer.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "story/dialogue/DialogueStates.h"
#include "tests/story/dialogue/RunnerFixture.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_Tutorial.h"
#include "ui/station/UiRoot.h"

namespace story_test {
namespace {

// Adds nothing of its own. The popup, the recording manager, the count of closes and the stepping
// helpers come from RunnerFixture.
class DialogueRunnerTest : public RunnerFixture {};

// A spoken row. An empty name shows the character's own name, another text replaces it on the box.
// The column text "line" only marks that there is something to say: the words shown come from
// WriteLines under the script id and row number. The empty next list is filled by Script with the
// following row.
Row Line(const std::string& character, const std::string& pos, const std::string& name = "") {
    return Row{"Dialogue", character, name, pos, "line", {}};
}
// A command row: the command is the first parameter, its argument the second, and the slot matters
// only to commands aimed at one portrait, such as CharacterShake.
Row Action(const std::string& command, const std::string& argument = "", const std::string& pos = "") {
    return Row{"Action", command, argument, pos, "", {}};
}

TEST_F(DialogueRunnerTest, AStartAndAnEndOnlyOpenCloseReportAndRunTheCallbackOnce) {
    // The id has the story form, so its end is reported: 6 comes from the "M6" of the id and 3 is
    // the step in the start row.
    Script("M6_2_7", 3, {});
    Open("M6_2_7");
    ASSERT_TRUE(StepUntilClosed());
    // The extra frame gives a second, unwanted callback or report the chance to show up in the
    // counts.
    StepFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->calls, std::vector<std::string>{"SetMainStoryProgress 6 3 M6_2_7"});
}

TEST_F(DialogueRunnerTest, RowsLeadingRoundInACircleEndTheDialogueInsteadOfRecursing) {
    engine::LogCapture log;
    // Row 1 (a kind no state knows) goes back to the start row, which goes on to row 1 again.
    Script("M6_2_8", 3, {Row{"Unknown", "", "", "", "", {0}}});
    Open("M6_2_8");
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "leads round in a circle of rows"));
}

TEST_F(DialogueRunnerTest, APageWaitsForItsRevealThenATapAndTheLastTapGoesOn) {
    // Long pages: each takes about half a second to appear.
    const std::string one = "One: " + std::string(70, 'a');
    const std::string two = "Two: " + std::string(70, 'b');
    const std::string three = "Three: " + std::string(70, 'c');
    // "#" splits one line of the table into pages, so this single row needs three taps.
    WriteLines({{"TST_pages_1", one + "#" + two + "#" + three}});
    Script("TST_pages", 0, {Line("0", "R")});
    Open("TST_pages");
    ASSERT_TRUE(StepUntilState(eDialogueState::RunDialogue));
    ElementDialogue* box = popup->ElementDialogueR.Get();
    for (const std::string& page : {one, two, three}) {
        SCOPED_TRACE(page.substr(0, 5));
        // A tap while the page still appears does nothing.
        StepUntil([&] { return box->GetGameObject().ActiveSelf() && box->TextDialogue->GetText() == page; });
        ASSERT_FALSE(box->Revealed());
        TapScreen();
        EXPECT_EQ(box->TextDialogue->GetText(), page);
        ASSERT_TRUE(StepUntilRevealed(box));
        StepFrames(3);
        EXPECT_EQ(State(), eDialogueState::RunDialogue) << "no automatic advance";
        // On the first two pages this tap brings up the next page; on the third it ends the row,
        // and the end row then closes the dialogue.
        TapScreen();
    }
    EXPECT_TRUE(StepUntilClosed());
    EXPECT_EQ(closed, 1);
}

// A tap is taken by one thing only: one on a button over the dialogue presses that button and leaves
// the line as it is; the tap that ends the dialogue reaches nothing under it.
TEST_F(DialogueRunnerTest, ATapIsTakenByTheDialogueOrByWhatLiesOverItNeverByBoth) {
    WriteLines({{"TST_tap_1", "The last line."}});
    Script("TST_tap", 0, {Line("0", "R")});
    int under = 0;
    int over = 0;
    // Both buttons have the same position and size, one on the main layer beneath the dialogue and
    // one on a canvas above it, so a single tap could reach either of them.
    engine::ui::Button& below =
        PopupLayout::TextButton(station->RectTransformMainUIShow()->GetGameObject(), "ButtonUnder",
                                {0.0f, 0.0f}, {300.0f, 200.0f}, PopupLayout::ConfirmColor, "");
    below.OnClick().Connect([&] { ++under; });
    engine::GameObject& layer = engine::GameObject::CreateUI("OverCanvas");
    // One above the top order of the UI root, so this canvas lies over the dialogue popup.
    layer.AddComponent<engine::ui::Canvas>().SetSortOrder(UiRoot::TopSortOrder + 1);
    engine::ui::Button& above = PopupLayout::TextButton(layer, "ButtonOver", {0.0f, 0.0f}, {300.0f, 200.0f},
                                                        PopupLayout::CancelColor, "");
    above.OnClick().Connect([&] { ++over; });
    Open("TST_tap");
    ASSERT_TRUE(StepUntilState(eDialogueState::RunDialogue));
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueR.Get()));
    TapScreen();
    EXPECT_EQ(over, 1);
    StepFrames(3);
    EXPECT_EQ(State(), eDialogueState::RunDialogue) << "the button over it took the tap: the line stays";
    EXPECT_TRUE(popup->ElementDialogueR->GetGameObject().ActiveSelf());
    // With the upper button gone, the same tap now goes to the dialogue, and being on the last
    // line it ends it.
    layer.SetActive(false);
    TapScreen();
    ASSERT_TRUE(StepUntilClosed());
    // The frames after the close would let a tap that slipped through still press the lower button
    // before the counts are compared.
    StepFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(under, 0) << "what lies under the dialogue did not take the tap that ended it";
    EXPECT_EQ(over, 1);
}

TEST_F(DialogueRunnerTest, TheSameSpeakerAtTheSameSlotKeepsItsBoxAndAnOverrideFadesAgain) {
    WriteLines({{"TST_same_1", "First"},
                {"TST_same_2", "Second"},
                {"TST_over_1", "Masked"},
                {"TST_over_2", "Unmasked"}});
    struct Case {
        std::string id;
        std::string firstName;
        bool fadesAgain;
    };
    // In the first case both lines carry the character's own name. In the second, the first line
    // is spoken as "Stranger" and the next one without an override, so the name changes although
    // character and slot do not.
    for (const Case& c : {Case{"TST_same", "", false}, Case{"TST_over", "Stranger", true}}) {
        SCOPED_TRACE(c.id);
        Script(c.id, 0, {Line("2", "L", c.firstName), Line("2", "L")});
        Open(c.id);
        ElementDialogue* box = popup->ElementDialogueL.Get();
        ASSERT_TRUE(StepUntilRevealed(box));
        EXPECT_EQ(box->TextName->GetText(), c.firstName.empty() ? "Soren" : "Stranger");
        TapScreen();
        // Exactly one frame: a new fade has begun but cannot be complete, so the opacity tells the
        // two cases apart. After more frames both would be back at 1.
        StepFrame();
        // The second line: the same box either keeps its opacity and types at once, or fades in first.
        if (c.fadesAgain)
            EXPECT_LT(box->CanvasGroupThis->Alpha(), 1.0f);
        else
            EXPECT_FLOAT_EQ(box->CanvasGroupThis->Alpha(), 1.0f);
        EXPECT_TRUE(popup->ElementDialogueCharacter_L->IsShow()) << "the portrait stays";
        ASSERT_TRUE(StepUntilRevealed(box));
        EXPECT_EQ(box->TextDialogue->GetText(), c.fadesAgain ? "Unmasked" : "Second");
        TapScreen();
        ASSERT_TRUE(StepUntilClosed());
    }
}

TEST_F(DialogueRunnerTest, AnotherCharacterAtASlotEntersAgainAndTheSilentOnesGrey) {
    WriteLines({{"TST_swap_1", "Me first"}, {"TST_swap_2", "Now me"}, {"TST_swap_3", "And me"}});
    // Characters 0 and 1 share the slot R, one after the other. The third line uses "LB", which
    // goes to the same box and portrait objects as "L" but at the bigger size, 1200 wide instead
    // of 1000.
    Script("TST_swap", 0, {Line("0", "R"), Line("1", "R"), Line("3", "LB")});
    Open("TST_swap");
    ElementDialogueCharacter* right = popup->ElementDialogueCharacter_R.Get();
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueR.Get()));
    EXPECT_EQ(right->CharID, "0");
    EXPECT_EQ(right->RectTransformThis->SizeDelta().x, 1000.0f);
    TapScreen();
    StepFrame();
    EXPECT_EQ(right->CharID, "1");
    // Read one frame after the tap, while the new portrait is still on its way to its resting
    // place.
    EXPECT_NE(right->RectTransformThis->AnchoredPosition().x, right->ShowToPos.x) << "it enters anew";
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueR.Get()));
    TapScreen();
    ElementDialogueCharacter* left = popup->ElementDialogueCharacter_L.Get();
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueL.Get()));
    EXPECT_EQ(left->RectTransformThis->SizeDelta().x, 1200.0f) << "a big slot";
    // The greying is a fade, so the colour is read only after it has had time to reach half
    // brightness.
    StepSeconds(0.4);
    EXPECT_NEAR(right->ImageCharacter->GetColor().r, 0.5f, 0.01f) << "the silent one is grey";
    TapScreen();
    EXPECT_TRUE(StepUntilClosed());
}

TEST_F(DialogueRunnerTest, AHideRowWithoutALineGoesOnAndWithALineWaitsForATap) {
    WriteLines({{"TST_hide_1", "Bye"}});
    // What decides is the dialogue column. It is empty in row 2, which therefore goes on by
    // itself, and filled in row 3, which therefore waits, even though the table holds no line for
    // that row.
    Script("TST_hide", 0,
           {Line("0", "M"), Row{"Dialogue", "0", "Hide", "M", "", {}},
            Row{"Dialogue", "0", "Hide", "M", "wait", {}}});
    Open("TST_hide");
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueM.Get()));
    TapScreen();
    // Row 2 hides the portrait (0.4 s) and goes on; row 3 has nothing to hide and waits.
    ASSERT_TRUE(StepUntil([&] { return popup->NowIndex == 3; }));
    EXPECT_FALSE(popup->ElementDialogueCharacter_M->IsShow());
    // Longer than the 0.4 s of a hide, so a row 3 that went on by itself after the hide time would
    // have left RunDialogue by now.
    StepSeconds(0.6);
    EXPECT_EQ(State(), eDialogueState::RunDialogue);
    EXPECT_FALSE(popup->ElementDialogueM->GetGameObject().ActiveSelf()) << "no text shown";
    TapScreen();
    EXPECT_TRUE(StepUntilClosed());
}

TEST_F(DialogueRunnerTest, ASelectionShowsItsOptionsAndAChoiceGoesOnAtItsRow) {
    // An option row with a line in the table shows it; one without shows its label as written.
    WriteLines({{"TST_pick_1", "Which way?"},
                {"TST_pick_4", "Straight ahead"},
                {"TST_pick_5", "Left it is"},
                {"TST_pick_6", "Right it is"},
                {"TST_pick_7", "Straight on"}});
    // Rows after the start row: 1 is the question, 2 to 4 the options, 5 to 7 an answer for each,
    // and 8 the end row. The next list of the question names its option rows, and the next list of
    // an option names the row to go on at.
    Script("TST_pick", 0,
           {Row{"Selection", "1", "", "L", "question", {2, 3, 4}}, Row{"Option", "", "", "", "Left", {5}},
            Row{"Option", "", "", "", "Right", {6}}, Row{"Option", "", "", "", "Straight", {7}},
            Row{"Dialogue", "1", "", "L", "line", {8}}, Row{"Dialogue", "1", "", "L", "line", {8}},
            Row{"Dialogue", "1", "", "L", "line", {8}}});
    Open("TST_pick");
    ASSERT_TRUE(
        StepUntil([&] { return popup->DialogueChooseDatas[0].ButtonChoose->GetGameObject().ActiveSelf(); }));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(
            popup->DialogueChooseDatas[static_cast<size_t>(k)].ButtonChoose->GetGameObject().ActiveSelf());
    // Three options leave the fourth button unused, and it has to stay hidden.
    EXPECT_FALSE(popup->DialogueChooseDatas[3].ButtonChoose->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->DialogueChooseDatas[1].TextChoose->GetText(), "Right");
    // Option row 4 has a line under "TST_pick_4", which takes the place of its label "Straight".
    // Row 3 has none and keeps "Right".
    EXPECT_EQ(popup->DialogueChooseDatas[2].TextChoose->GetText(), "Straight ahead");
    popup->ClickSkip();
    EXPECT_EQ(State(), eDialogueState::RunSelection) << "no skip while the choices wait";
    // Choices count from 0, so 1 is the option in row 3. It leads on to row 6, whose line is
    // "Right it is".
    popup->ClickChoose(1);
    EXPECT_FALSE(popup->DialogueChooseDatas[0].ButtonChoose->GetGameObject().ActiveSelf());
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueL.Get()));
    EXPECT_EQ(popup->ElementDialogueL->TextDialogue->GetText(), "Right it is");
    TapScreen();
    EXPECT_TRUE(StepUntilClosed());
}

TEST_F(DialogueRunnerTest, ASkipFromALinePassesEveryRemainingChoiceToTheEnd) {
    WriteLines({{"TST_skip_1", "Long story#and more"}, {"TST_skip_2", "Skipped question"}});
    // Both options lead to row 5, so the skip can reach the end whichever it takes. On its way it
    // also has to pass the second page of row 1 and the question in row 2, neither of which gets a
    // tap.
    Script("TST_skip", 2,
           {Line("0", "L"), Row{"Selection", "0", "", "L", "question", {3, 4}},
            Row{"Option", "", "", "", "A", {5}}, Row{"Option", "", "", "", "B", {5}}, Action("Wait", "100")});
    Open("TST_skip");
    // The skip is pressed only once the popup is shown and its first line is running, as a player
    // would press it.
    ASSERT_TRUE(StepUntil([&] { return State() == eDialogueState::RunDialogue && popup->IsShow(); }));
    popup->ClickSkip();
    EXPECT_TRUE(StepUntilClosed());
    StepFrame();
    EXPECT_EQ(manager->calls.size(), 0u) << "an id of no story form reports nothing";
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogueRunnerTest, EveryCommandDoesItsWorkAndGoesOn) {
    engine::LogCapture log;
    // The checks below go by row number: with the start row at 0, the first Wait is row 1, the
    // spoken line is row 13, "Dance" is row 22 and the end row is 23. Adding or removing a row
    // shifts the later numbers and the key "TST_cmd_13".
    Script("TST_cmd", 0,
           {Action("Wait", "1000"),
            Action("Wait", "soon"),
            Action("PlaySE", "SE_Click1"),
            Action("PlaySE", "Nope"),
            Action("ChangeBGM", "0"),
            Action("ChangeBGM", "99"),
            Action("ChangeBG", "Story_Beach"),
            Action("ChangeBG", "Story_Grove"),
            Action("ChangeBG", "Hide"),
            Action("ShowImage", "Story_Map"),
            Action("ShowImage", "Hide"),
            Action("ScreenShake"),
            Line("0", "R"),
            Action("CharacterShake", "", "R"),
            Action("CharacterShake", "", "Q"),
            Action("GlobalEffect", "2"),
            Action("GlobalEffect", "0"),
            Action("GlobalEffect", "fog"),
            Action("GlobalEffect", "9"),
            Action("AllCharacterHide"),
            Action("AllCharacterHide"),
            Action("Dance")});
    WriteLines({{"TST_cmd_13", "Hold on"}});
    Open("TST_cmd");
    // Steps until the given row is the current one, so the calls have to follow the order of the
    // script. A row that starts and ends within a single step cannot be caught this way, which is
    // why only rows that last are waited for. The limit is raised to 600 for the slow fades.
    auto at = [&](int index) { return StepUntil([&] { return popup->NowIndex == index; }, 600); };
    ASSERT_TRUE(at(1));
    StepSeconds(0.5);
    // Half of the 1000 ms has passed, so the row must still be waiting.
    EXPECT_EQ(popup->NowIndex, 1) << "Wait 1000 ms";
    ASSERT_TRUE(at(2));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Dialogue TST_cmd Action'Wait' Parameter2 soon Wrong Format"));
    // Reaching row 7 shows that the bad wait time, the unknown sound and the unknown music number
    // were passed over without stopping the script.
    ASSERT_TRUE(at(7));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dialogue TST_cmd Action'PlaySE' Parameter2 Nope Wrong Format"));
    EXPECT_EQ(ComBGMPlayer::Instance().NowBGMType(), ComBGMPlayer::BGMType::Null) << "99 stops the music";
    // From no background: the picture fades in from the dim veil.
    StepFrame();
    EXPECT_NE(popup->ImageBg1->GetSprite(), nullptr);
    ASSERT_TRUE(at(8));
    // Between two: the new one fades in over the old, then takes its place.
    StepFrame();
    EXPECT_NE(popup->ImageBg2->GetSprite(), nullptr);
    ASSERT_TRUE(at(9));
    // The second image serves only for the crossfade. Once row 8 is done it is empty and
    // transparent again, ready for the next change.
    EXPECT_EQ(popup->ImageBg2->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(popup->ImageBg2->GetColor().a, 0.0f);
    ASSERT_TRUE(at(10));
    EXPECT_EQ(popup->ImageBg1->GetSprite(), nullptr) << "Hide fades to the veil and drops the picture";
    ASSERT_TRUE(at(11));
    EXPECT_NE(popup->ImageShow->GetSprite(), nullptr);
    // Row 11 has only just begun to hide the picture, so the image is still nearly opaque and its
    // sprite still set.
    EXPECT_GT(popup->ImageShow->GetColor().a, 0.8f);
    ASSERT_TRUE(at(13)) << popup->NowIndex;
    // Row 13 is the one row of this script that needs a tap; without it the later commands would
    // not run.
    ASSERT_TRUE(StepUntilRevealed(popup->ElementDialogueR.Get()));
    TapScreen();
    // Row 16 turns the fog on and goes on at once; row 17 fades the effects out.
    ASSERT_TRUE(at(17));
    EXPECT_TRUE(log.Contains("CharacterShake names no slot: 'Q'"));
    EXPECT_TRUE(popup->GlobalEffectRoot->GetGameObject().ActiveSelf());
    // The effect numbers in the script count from 1 and the list from 0: "2" turns on entry 1 and
    // leaves entry 0 off.
    EXPECT_FALSE(popup->GlobalEffectList[0]->ActiveSelf());
    EXPECT_TRUE(popup->GlobalEffectList[1]->ActiveSelf()) << "the fog only";
    // Rows 18 and 19 (no integer, no such effect) go on at once; row 20 hides the portrait.
    ASSERT_TRUE(at(20));
    EXPECT_FALSE(popup->GlobalEffectRoot->GetGameObject().ActiveSelf()) << "cleared after its fade";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Effectid轉換錯誤"));
    // Row 20 hides the portrait, so row 21, the same command again, finds nothing to hide and must
    // still go on.
    EXPECT_TRUE(StepUntil([&] { return !popup->ElementDialogueCharacter_R->IsShow(); }));
    EXPECT_TRUE(StepUntilClosed());
    // An unknown command is logged and passed over; the script has already closed normally at this
    // point.
    EXPECT_TRUE(log.Contains("has no command 'Dance'"));
}

TEST_F(DialogueRunnerTest, TheTitleOpensItsBannerTypesTheTitleAndClosesIt) {
    WriteLines({{"TST_title_1", "Chapter One"}});
    Script("TST_title", 0, {Row{"Title", "", "", "", "", {}}});
    Open("TST_title");
    ASSERT_TRUE(StepUntilState(eDialogueState::Title));
    StepSeconds(0.6);
    // After 0.6 s the banner stands at its full height of 180, before the title has been typed
    // out.
    EXPECT_NEAR(popup->RectTransformStart->SizeDelta().y, 180.0f, 0.5f);
    StepSeconds(1.5);
    EXPECT_EQ(popup->TextStart->GetText(), "Chapter One");
    // No tap is sent: the title goes on by itself once it has been shown, and the banner is folded
    // back to height 0 at the end.
    EXPECT_TRUE(StepUntilClosed(600));
    EXPECT_NEAR(popup->RectTransformStart->SizeDelta().y, 0.0f, 0.5f);
}

TEST_F(DialogueRunnerTest, TheEndRowsFollowUpOpensATutorialAChainedDialogueOrANotice) {
    // The first letter of the end row's parameter picks the follow-up and the rest names its
    // target: "T3" is tutorial 3, "ETST_chained" the dialogue "TST_chained", and a leading "M" a
    // notice.
    Script("TST_endT", 0, {}, "T3");
    Open("TST_endT");
    PopupUI_Tutorial* tutorial = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        tutorial = station->FindPopup<PopupUI_Tutorial>();
        return tutorial != nullptr && tutorial->IsShow();
    }));
    EXPECT_EQ(tutorial->TutorialID, 3);
    EXPECT_FALSE(popup->IsHide()) << "the dialogue waits for the tutorial";
    tutorial->ClickSkip();
    EXPECT_TRUE(StepUntilClosed());

    // What follows the T is not a number, so there is no tutorial to wait for and the dialogue
    // simply closes.
    Script("TST_endTx", 0, {}, "Tabc");
    Open("TST_endTx");
    EXPECT_TRUE(StepUntilClosed());

    // The two dialogues before this one have been counted as well, so the count starts afresh for
    // the chain.
    closed = 0;
    Script("TST_endE", 0, {}, "ETST_chained");
    // The 300 ms wait keeps the chained dialogue open long enough to be seen. It runs in the same
    // popup object, which takes over its id.
    Script("TST_chained", 0, {Action("Wait", "300")});
    Open("TST_endE");
    ASSERT_TRUE(StepUntil([&] { return popup->DialogueID == "TST_chained" && popup->IsShow(); }));
    EXPECT_EQ(closed, 0) << "the first close callback waits for the chain";
    EXPECT_TRUE(StepUntilClosed());
    StepFrame();
    // Two dialogues have run but only the first was opened with the counting callback, and it is
    // called once, after the chained one has closed.
    EXPECT_EQ(closed, 1);

    Script("TST_endM", 0, {}, "MTip1");
    Open("TST_endM");
    PopupUI_Message* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        notice = station->FindPopup<PopupUI_Message>();
        return notice != nullptr && notice->IsShow();
    }));
    EXPECT_FALSE(popup->IsHide());
    notice->ClickX();
    EXPECT_TRUE(StepUntilClosed());
}

TEST_F(DialogueRunnerTest, ATestOrReviewRunOnlyClosesAtItsEndAndRecordsNothing) {
    // In a normal run this script would do both things at its end: its id has the story form, so
    // progress would be reported, and "T3" would open a tutorial. That makes the absence of both
    // meaningful.
    Script("M6_2_8", 2, {}, "T3");
    for (const auto& [test, review] :
         {std::pair{true, false}, std::pair{true, true}, std::pair{false, true}}) {
        Open("M6_2_8", test, review);
        EXPECT_TRUE(StepUntilClosed());
        StepFrame();
        EXPECT_EQ(station->FindPopup<PopupUI_Tutorial>(), nullptr) << "no follow-up";
    }
    EXPECT_TRUE(manager->calls.empty());
}

TEST_F(DialogueRunnerTest, ADialogueShownOverAnotherStartsAtItsFirstRowAndTheFirstsStepsStay) {
    // The first script would hold the popup for 5 s after its background change, so a close soon
    // after the replacement can only come from the second.
    Script("TST_first", 0, {Action("ChangeBG", "Story_Beach"), Action("Wait", "5000")});
    Script("TST_second", 0, {Action("Wait", "200")});
    int first = 0;
    int second = 0;
    // Shown through the service rather than with Open, so that each dialogue gets its own counter;
    // the popup then has to be looked up by hand below.
    ProfileServices::DialoguePopup().Show("TST_first", false, false, [&] { ++first; });
    ASSERT_TRUE(StepUntil([&] {
        popup = station->FindPopup<PopupUI_Dialogue>();
        return popup != nullptr && popup->NowIndex == 1;
    }));
    // Called on the popup that is still running the first script. The checks right after it take
    // no step, so the reset and the move past row 0 happen inside Show itself.
    popup->Show("TST_second", false, false, [&] { ++second; });
    EXPECT_EQ(popup->NowIndex, 1) << "row 0 started and went on";
    EXPECT_EQ(popup->ImageBg1->GetSprite(), nullptr) << "the screen reset";
    // Long enough for the background fade of the first run to have gone on, had its steps not been
    // dropped.
    StepSeconds(0.8);
    EXPECT_EQ(popup->ImageBg1->GetSprite(), nullptr) << "the first run's background change does not act";
    EXPECT_TRUE(StepUntilClosed());
    StepFrame();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1) << "the replaced run's callback follows";
}

}  // namespace
}  // namespace story_test
