/*
 * Runs the MessageManager operations against real popups and checks title, text, and when tasks
 * and callbacks complete. A test starts an operation, awaits its task if it returns one, reads the
 * message on screen and closes it as a player would. The task ends without waiting for the player,
 * while the callback runs after the closing. A message started while another is open waits its
 * turn, so the tests close each one before they expect the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/profile/services/ProfileServices.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/services/UiServices.h"
#include "widgets/MessageManager.h"
#include "widgets/WidgetsSetup.h"

namespace {

using popups_test::PopupsFixture;

class MessageManagerTest : public PopupsFixture {
protected:
    // Looks the popup up anew on each call and gives null while none has been created. Title and
    // Body use the result directly, so they need a message that has already been started.
    PopupUI_Message* Message() { return Station().FindPopup<PopupUI_Message>(); }
    std::string Title() { return Message()->TextTitle->GetText(); }
    std::string Body() { return Message()->TextContent->GetText(); }
    // Lets the opening end, then taps the close button.
    void CloseByPlayer() {
        // The second wait covers the closing fade, after which the callbacks have run and a
        // waiting message has taken over. Tests rely on both as soon as this returns.
        StepSeconds(0.2);
        Message()->ButtonX->Press();
        StepSeconds(0.2);
    }
};

TEST_F(MessageManagerTest, PlainRefusalsShowTheirOwnUIEntryUnderTheMessageTitle) {
    using Operation = engine::Task<void> (*)();
    // Plain function pointers fit only the operations without parameters; those that take an
    // island, a code or a callback have tests of their own below.
    const std::vector<std::pair<Operation, const char*>> cases = {
        {&MessageManager::Error_StorageFull, "Error_StorageFull"},
        {&MessageManager::Error_ProductListFull, "Error_ProductListFull"},
        {&MessageManager::Error_GemNotEnough, "Error_GemNotEnough"},
        {&MessageManager::Error_WhiteGemNotEnough, "Error_WhiteGemNotEnough"},
        {&MessageManager::Error_MusicCoinNotEnough, "Error_MusicCoinNotEnough"},
        {&MessageManager::Error_MoneyNotEnough, "Error_MoneyNotEnough"},
        {&MessageManager::Error_SkipTicketNotEnough, "Error_SkipTicketNotEnough"},
        {&MessageManager::Error_MoonstoneNotEnough, "Error_MoonstoneNotEnough"},
        {&MessageManager::Error_PurchaseFail, "Error_PurchaseFail"},
        {&MessageManager::Error_NoCharacterAssign, "Error_NoCharacterAssign"},
        {&MessageManager::Error_BuildingMaking, "Error_BuildingMaking"},
        {&MessageManager::Error_StaminaNotEnough, "Error_StaminaNotEnough"},
        {&MessageManager::Error_ReadyUseItemNotEnough, "Error_ReadyUseItemNotEnough"},
        {&MessageManager::Error_FestivalStillWorking, "Error_FestivalStillWorking"},
        {&MessageManager::Error_ItemNotEnough, "Error_ItemNotEnough"},
        {&MessageManager::Error_WorkingLaterEquipage, "Error_WorkingLaterEquipage"},
        {&MessageManager::Error_HasCharacterEquipage, "Error_HasCharacterEquipage"},
        {&MessageManager::Error_HasFestivalChallenge, "Error_HasFestivalChallenge"},
        {&MessageManager::Error_BuildingUpgrading, "Error_BuildingUpgrading"},
        {&MessageManager::Error_EquipageTimeNotEnd, "Error_EquipageTimeNotEnd"},
    };
    for (const auto& [operation, key] : cases) {
        auto task = operation();
        Await(task);
        EXPECT_EQ(Title(), Text("UI", "MessageTitle")) << key;
        EXPECT_EQ(Body(), Text("UI", key)) << key;
        // If a lookup gives back the key for a missing entry, both sides of the check above would
        // be that same key and it would pass. This line rules that out.
        EXPECT_NE(Body(), key) << "the entry exists";
        CloseByPlayer();
        // The message has to be gone before the next round, or the next refusal would queue behind
        // it and Body would still show the old text.
        EXPECT_TRUE(Message()->IsHide()) << key;
    }
}

TEST_F(MessageManagerTest, AwaitingCompletesOnceShownNotWhenClosed) {
    auto first = MessageManager::Error_GemNotEnough();
    Await(first);
    // The task has finished while the message is still up, so code that awaits it cannot take that
    // as the player's answer.
    EXPECT_TRUE(Message()->IsShowOrWait());
    CloseByPlayer();

    // With the popup created the task is complete on return and the message already on screen.
    auto second = MessageManager::Error_StorageFull();
    // Checked without Await or a stepped frame, unlike the first call, which may still have to
    // create the popup.
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_TRUE(Message()->IsWait());
    EXPECT_EQ(Body(), Text("UI", "Error_StorageFull"));
}

TEST_F(MessageManagerTest, IslandMessagesNameTheIsland) {
    auto locked = MessageManager::Error_IslandNotUnlock(3);
    Await(locked);
    // Island 3 is named by the key Clan3 of the Character table, and that name is passed into the
    // message as its argument.
    const std::string island = Text("Character", "Clan3");
    EXPECT_EQ(Body(), LocalizationManager::GetTranslation("UI", "Error_IslandNotUnlock", {island}));
    // Guards the comparison above: a text without a place for the argument would be equal on both
    // sides and never name the island.
    EXPECT_NE(Body().find(island), std::string::npos);
    CloseByPlayer();
    auto unlocked = MessageManager::IslandUnlocked(3);
    Await(unlocked);
    EXPECT_EQ(Body(), LocalizationManager::GetTranslation("UI", "IslandUnlocked", {island}));
    EXPECT_EQ(Title(), Text("UI", "MessageTitle"));
}

TEST_F(MessageManagerTest, AuthErrorsUseTheCodeInTheKey) {
    for (int code : {-1, 17}) {
        auto task = MessageManager::Error_AuthError(code);
        Await(task);
        // The code is appended with its sign, so -1 looks up Error_-1 and 17 looks up Error_17.
        EXPECT_EQ(Body(), Text("AuthError", "Error_" + std::to_string(code))) << code;
        EXPECT_EQ(Title(), Text("UI", "MessageTitle"));
        CloseByPlayer();
    }
    EXPECT_NE(Text("AuthError", "Error_-1"), "Error_-1") << "a negative code has an entry";
}

TEST_F(MessageManagerTest, TheGuestTipReportsASuccessfulSignInOnceWhenClosed) {
    // A null callback is allowed: the tip shows and closes as usual and reports to nobody.
    auto silent = MessageManager::Tips_GuestLogin(nullptr);
    Await(silent);
    EXPECT_EQ(Body(), Text("Account", "GuestTips"));
    CloseByPlayer();

    std::vector<AuthResult> results;
    auto task = MessageManager::Tips_GuestLogin([&](const AuthResult& result) { results.push_back(result); });
    Await(task);
    EXPECT_TRUE(results.empty());
    CloseByPlayer();
    // The message is already closed, so this second hide must not report again; the size check
    // below expects exactly one result.
    Message()->Hide();
    StepSeconds(0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);
    EXPECT_EQ(results[0].AuthError, 0);
    EXPECT_EQ(results[0].ErrorMessage, "");
}

TEST_F(MessageManagerTest, DataTransmissionFailureGivesTheChoiceAfterTheClosingFade) {
    struct Case {
        std::function<void(PopupUI_OptionsWindow&)> act;
        int choice;
    };
    // Escape and cancel both give 0, and only confirm gives 1.
    const std::vector<Case> cases = {{[](PopupUI_OptionsWindow& w) { w.EscapeDo(); }, 0},
                                     {[](PopupUI_OptionsWindow& w) { w.ButtonConfirm->Press(); }, 1},
                                     {[](PopupUI_OptionsWindow& w) { w.ButtonCancel->Press(); }, 0}};
    for (const Case& c : cases) {
        std::vector<int> choices;
        auto task =
            MessageManager::Error_DataTransmissionFailed([&](int choice) { choices.push_back(choice); });
        Await(task);
        auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
        EXPECT_EQ(window->TextTitle->GetText(), Text("UI", "MessageTitle"));
        EXPECT_EQ(window->TextContent->GetText(), Text("Account", "DataTransmissionFailed"));
        EXPECT_EQ(window->RectTransformPopupGroup()->SizeDelta().x, 800.0f);
        c.act(*window);  // during the opening: nothing
        StepSeconds(0.2);
        c.act(*window);
        // The press has been accepted, but the choice is held back until the closing fade ends 0.2
        // s later.
        EXPECT_TRUE(choices.empty());
        StepSeconds(0.2);
        // Exactly one choice: the press made during the opening was dropped and not saved for
        // later.
        EXPECT_EQ(choices, std::vector<int>{c.choice});
    }
}

TEST_F(MessageManagerTest, ASecondMessageWaitsForTheFirstAndEveryCallbackRuns) {
    int first = 0;
    int second = 0;
    auto a = MessageManager::Error_ConflictRequest([&] { ++first; });
    Await(a);
    StepSeconds(0.2);
    auto b = MessageManager::Error_PoorConnection([&] { ++second; });
    // This await returns although the second message is not on screen yet, as the text checked
    // below is still the first one's.
    Await(b);
    EXPECT_EQ(Body(), Text("Account", "ConflictRequest")) << "the first stays until it is closed";
    CloseByPlayer();
    EXPECT_EQ(first, 1);
    // Closing the first message was enough to bring up the second, with no further call.
    EXPECT_EQ(Body(), Text("Account", "PoorConnection"));
    CloseByPlayer();
    // Both messages use the same popup, so the first callback must be dropped once it has run;
    // otherwise closing the second would raise this to 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageManagerTest, FireAndForgetMessagesUseTheirTitles) {
    struct Case {
        std::function<void(MessageManager::Callback)> show;
        std::string title;
        std::string body;
    };
    // Three forms of NoticeMessage are covered: a key alone is looked up in the UI table, while
    // the other two name the table by text or by LocalizationTable value. The last two must lead
    // to the same entry.
    const std::vector<Case> cases = {
        {[](auto cb) { MessageManager::AccountDeleteInfo(cb); }, Text("Account", "AccountDeletionTitle"),
         Text("Account", "AccountDeleteInfo")},
        {[](auto cb) { MessageManager::NoticeMessage("Error_StorageFull", cb); }, Text("UI", "Notice"),
         Text("UI", "Error_StorageFull")},
        {[](auto cb) { MessageManager::NoticeMessage("Account", "RePasswordTip", cb); }, Text("UI", "Notice"),
         Text("Account", "RePasswordTip")},
        {[](auto cb) { MessageManager::NoticeMessage(LocalizationTable::Account, "RePasswordTip", cb); },
         Text("UI", "Notice"), Text("Account", "RePasswordTip")},
        {[](auto cb) { MessageManager::GameUpdateInfo(cb); }, Text("UI", "MessageTitle"),
         Text("Com", "UpdateReminder")},
        {[](auto cb) { MessageManager::Error_NotOpenContent(cb); }, Text("UI", "MessageTitle"),
         Text("UI", "Error_NotOpenContent")},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        int calls = 0;
        cases[i].show([&] { ++calls; });
        // These operations return no task to await, and no frame passes before this check, so the
        // popup must exist as soon as the call returns, even in the first round.
        ASSERT_NE(Message(), nullptr);
        EXPECT_EQ(Title(), cases[i].title) << i;
        EXPECT_EQ(Body(), cases[i].body) << i;
        CloseByPlayer();
        EXPECT_EQ(calls, 1) << i;
    }
}

TEST_F(MessageManagerTest, TheRegisteredAdaptersReachTheCatalogue) {
    // From here on the service interfaces lead to MessageManager, so their messages show in the
    // same popup that Title and Body read.
    WidgetsSetup::Register();
    int closed = 0;
    ProfileServices::MessageManager().NoticeMessage("MTip2", [&] { ++closed; });
    EXPECT_EQ(Title(), Text("UI", "Notice"));
    EXPECT_EQ(Body(), Text("UI", "MTip2"));
    CloseByPlayer();
    EXPECT_EQ(closed, 1);

    // Takes no callback, so closing this message leaves the counter at 1.
    auto task = UiServices::Messages()->PoorConnection(nullptr);
    Await(task);
    EXPECT_EQ(Body(), Text("Account", "PoorConnection"));
    CloseByPlayer();
    UiServices::Messages()->GameUpdateInfo([&] { ++closed; });
    EXPECT_EQ(Body(), Text("Com", "UpdateReminder"));
    CloseByPlayer();
    UiServices::Messages()->Notice("GameSettings", "CodeUsed", [&] { ++closed; });
    EXPECT_EQ(Title(), Text("UI", "Notice"));
    EXPECT_EQ(Body(), Text("GameSettings", "CodeUsed"));
    CloseByPlayer();
    // One call each from the first notice, the update reminder and the last notice.
    EXPECT_EQ(closed, 3);
}

TEST_F(MessageManagerTest, AMissingTemplateFailsTheAwaitAndShowsNothing) {
    // With no templates left the popup cannot be built, so each operation below fails before
    // anything is shown.
    engine::Templates::Clear();
    int calls = 0;
    auto task = MessageManager::Error_PoorConnection([&] { ++calls; });
    // The state is read after two frames and not through Await, because this task is expected to
    // end in a fault.
    StepFrames(2);
    EXPECT_TRUE(task.IsFaulted());
    // With no task to carry the failure, this form ends quietly: no popup and no callback. A
    // caller that waits for the callback to go on would not be called back.
    MessageManager::NoticeMessage("MTip2", [&] { ++calls; });
    StepFrames(2);
    EXPECT_EQ(Message(), nullptr);
    EXPECT_EQ(calls, 0);
}

}  // namespace
