/*
 * Drives one message popup through its opening, shown and closing phases and checks what it
 * displays, which callbacks run and when. The tests move time on with StepSeconds: 0.2 seconds
 * carries a popup past its opening and 0.3 past its closing. A request made while a message is
 * open is queued, or joined to the open one if it repeats it, and the queue moves on when the open
 * message closes. Callbacks count into locals captured by reference, so a run can be checked right
 * after the press that caused it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Message.h"

namespace {

using popups_test::PopupsFixture;

class PopupUI_MessageTest : public PopupsFixture {
protected:
    PopupUI_Message* Message() { return Popup<PopupUI_Message>(); }
};

TEST_F(PopupUI_MessageTest, EmptyTitleShowsTheNoticeTitleAndOpensIn015Seconds) {
    PopupUI_Message* popup = Message();
    popup->Show("", "Body", nullptr);
    EXPECT_EQ(popup->TextTitle->GetText(), Text("UI", "Notice"));
    EXPECT_EQ(popup->TextContent->GetText(), "Body");
    // IsWait is true while the popup animates, during the opening here and during the closing in
    // the next test.
    EXPECT_TRUE(popup->IsWait());
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsShow());

    popup->Show("Title", "Other", nullptr);
    popup->ClickX();
    // No time is stepped after ClickX, so the waiting message must take over within the close
    // itself.
    EXPECT_EQ(popup->TextTitle->GetText(), "Title") << "the waiting message, once the first closed";
}

TEST_F(PopupUI_MessageTest, CloseButtonPlaysCancelAndRunsTheCallbackOnceAtTheStartOfTheClosing) {
    PopupUI_Message* popup = Message();
    int calls = 0;
    popup->Show("T", "C", [&] { ++calls; });
    StepSeconds(0.2);

    popup->ButtonX->Press();
    EXPECT_TRUE(Played("SE_Cancel"));
    // The count is already 1 before any step, so the callback runs inside the press and not when
    // the fade ends.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->IsWait());

    popup->Hide();  // a second close before the first ended
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupUI_MessageTest, CloseButtonDuringTheOpeningDoesNothing) {
    PopupUI_Message* popup = Message();
    int calls = 0;
    popup->Show("T", "C", [&] { ++calls; });
    popup->ButtonX->Press();
    popup->EscapeDo();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Played("SE_Cancel"));
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsShow());
}

TEST_F(PopupUI_MessageTest, ClosesWithoutCallbacksRunNone) {
    // Both ways to close without callbacks must drop the stored one: the popup's own and the
    // station's close of all popups.
    for (bool all : {false, true}) {
        PopupUI_Message* popup = Message();
        int calls = 0;
        popup->Show("T", "C", [&] { ++calls; });
        StepSeconds(0.2);
        if (all)
            Station().HideAllPopup_NoCallBack();
        else
            popup->Hide_NoCallBack();
        StepSeconds(0.3);
        EXPECT_TRUE(popup->IsHide()) << all;
        EXPECT_EQ(calls, 0) << all;

        // The next showing has its own callback again.
        int later = 0;
        popup->Show("T", "C", [&] { ++later; });
        StepSeconds(0.2);
        popup->EscapeDo();
        EXPECT_EQ(later, 1) << all;
        // Lets the closing end, so the next round starts from a hidden popup.
        StepSeconds(0.3);
    }
}

// A message asked for while another is open (opening, shown, or set aside under another popup) waits
// for it: each shows in turn and each callback runs once, when its own message closes.
TEST_F(PopupUI_MessageTest, AMessageAskedForWhileAnotherIsOpenWaitsAndEveryCallbackRuns) {
    // With 0.0 the second request arrives during the opening, with 0.2 when the message is fully
    // shown. Both must queue.
    for (double openFor : {0.0, 0.2}) {
        PopupUI_Message* popup = Message();
        std::vector<std::string> ran;
        popup->Show("A", "first", [&] { ran.push_back("first"); });
        StepSeconds(openFor);
        popup->Show("B", "second", [&] { ran.push_back("second"); });
        popup->Show("C", "third", [&] { ran.push_back("third"); });
        EXPECT_EQ(popup->TextContent->GetText(), "first") << openFor;
        EXPECT_EQ(popup->Waiting(), 2u);
        for (const char* next : {"second", "third"}) {
            // The close button is ignored until a message has opened, so each round waits before
            // pressing.
            StepSeconds(0.2);
            popup->ButtonX->Press();
            EXPECT_EQ(popup->TextContent->GetText(), next) << openFor;
        }
        StepSeconds(0.2);
        popup->ButtonX->Press();
        StepSeconds(0.3);
        EXPECT_TRUE(popup->IsHide());
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"})) << openFor;
    }
}

TEST_F(PopupUI_MessageTest, TheSameMessageAgainShowsOnceAndClosesForBoth) {
    PopupUI_Message* popup = Message();
    int calls = 0;
    popup->Show("A", "same", [&] { ++calls; });
    StepSeconds(0.2);
    popup->Show("A", "same", [&] { calls += 10; });
    EXPECT_EQ(popup->Waiting(), 0u);
    popup->ButtonX->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsHide());
    // The second callback adds 10 to tell the two apart: 1 + 10 = 11. A lost one would leave 1 or
    // 10, a repeated one 12 or 21.
    EXPECT_EQ(calls, 11);
}

TEST_F(PopupUI_MessageTest, ACloseWithoutCallbacksDropsTheWaitingMessagesToo) {
    PopupUI_Message* popup = Message();
    int calls = 0;
    popup->Show("A", "first", [&] { ++calls; });
    StepSeconds(0.2);
    popup->Show("B", "second", [&] { ++calls; });
    Station().HideAllPopup_NoCallBack();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(popup->Waiting(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupUI_MessageTest, AMessageAskedForDuringTheClosingIsShown) {
    PopupUI_Message* popup = Message();
    int next = 0;
    // The callback runs at the start of the closing, so this Show is called from within the press
    // that closes the first message.
    popup->Show("A", "first", [popup, &next] { popup->Show("B", "next", [&next] { ++next; }); });
    StepSeconds(0.2);
    popup->ButtonX->Press();
    StepSeconds(0.5);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->TextContent->GetText(), "next");
    // Full alpha shows that the first message's fade-out did not go on over the second one.
    EXPECT_EQ(popup->CanvasGroupThis()->Alpha(), 1.0f);
    popup->ButtonX->Press();
    EXPECT_EQ(next, 1);
}

}  // namespace
