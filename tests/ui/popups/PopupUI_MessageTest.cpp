#include <gtest/gtest.h>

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
    EXPECT_TRUE(popup->IsWait());
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsShow());

    popup->Show("Title", "Other", nullptr);
    EXPECT_EQ(popup->TextTitle->GetText(), "Title");
}

TEST_F(PopupUI_MessageTest, CloseButtonPlaysCancelAndRunsTheCallbackOnceAtTheStartOfTheClosing) {
    PopupUI_Message* popup = Message();
    int calls = 0;
    popup->Show("T", "C", [&] { ++calls; });
    StepSeconds(0.2);

    popup->ButtonX->Press();
    EXPECT_TRUE(Played("SE_Cancel"));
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
        StepSeconds(0.3);
    }
}

TEST_F(PopupUI_MessageTest, ASecondMessageTakesThePopupOverWithItsOwnCallback) {
    PopupUI_Message* popup = Message();
    int first = 0;
    int second = 0;
    popup->Show("A", "first", [&] { ++first; });
    StepSeconds(0.2);
    popup->Show("B", "second", [&] { ++second; });
    EXPECT_EQ(popup->TextContent->GetText(), "second");
    StepSeconds(0.2);
    popup->ButtonX->Press();
    StepSeconds(0.3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupUI_MessageTest, AMessageAskedForDuringTheClosingIsShown) {
    PopupUI_Message* popup = Message();
    int next = 0;
    popup->Show("A", "first", [popup, &next] { popup->Show("B", "next", [&next] { ++next; }); });
    StepSeconds(0.2);
    popup->ButtonX->Press();
    StepSeconds(0.5);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->TextContent->GetText(), "next");
    EXPECT_EQ(popup->CanvasGroupThis()->Alpha(), 1.0f);
    popup->ButtonX->Press();
    EXPECT_EQ(next, 1);
}

}  // namespace
