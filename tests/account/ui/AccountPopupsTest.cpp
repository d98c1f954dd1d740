// The account popups: what each button does while shown, the input checks in their order, the password
// toggles, the chain of callbacks that closes every sign-in popup on success, the guest tip, the reset
// with one neutral notice, and deletion after typing "Delete".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/page/PagePlayerAccount.h"
#include "account/ui/AccountInputChecks.h"
#include "account/ui/PopupUI_AccountDelete.h"
#include "account/ui/PopupUI_AccountEmailBind.h"
#include "account/ui/PopupUI_AccountEmailLogin.h"
#include "account/ui/PopupUI_AccountEmailRegister.h"
#include "account/ui/PopupUI_AccountLogin.h"
#include "account/ui/PopupUI_AccountRePassword.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Platform.h"
#include "engine/render/Sprite.h"
#include "tests/account/support/AccountFixture.h"
#include "tests/data/support/RefusingCredentialStore.h"
#include "ui/buttons/EventTriggerListener.h"
#include "widgets/MessageManager.h"

namespace account_test {
namespace {

using Type = engine::ui::InputField::ContentType;

class AccountPopupsTest : public AccountFixture {
protected:
    std::string Tip(const char* key) { return Text("Account", key); }
    // Dismisses the open message with the back key and steps far enough for its callback to run
    // and a waiting message to take its place. The ASSERTs return from this helper only, so a
    // calling test carries on after a failure here.
    void CloseMessage() {
        PopupUI_Message* message = Station().FindPopup<PopupUI_Message>();
        ASSERT_NE(message, nullptr);
        ASSERT_TRUE(message->IsShow());
        message->EscapeDo();
        StepSeconds(0.4);
    }
    // The sign-in choice as the title opens it.
    PopupUI_AccountLogin* OpenChoice() {
        PopupUI_AccountLogin* choice = Popup<PopupUI_AccountLogin>();
        // Both handlers capture the fixture: titleResults collects failures as well as successes,
        // so tests check its size and order, and cancels counts every cancellation since the test
        // began.
        choice->Show([this](const AuthResult& r) { titleResults.push_back(r); }, [this] { ++cancels; });
        StepSeconds(0.3);
        return choice;
    }

    std::vector<AuthResult> titleResults;
    int cancels = 0;
};

// Walks the choice popup through fade-in, its inactive buttons, cancelling by the block and by the
// back key, and opening each email popup. The sound checks depend on this order: SE_Click1 must
// still be unplayed when the inactive buttons are pressed.
TEST_F(AccountPopupsTest, TheChoiceOpensTheEmailPopupsAndCancelsOnlyWhileShown) {
    PopupUI_AccountLogin* choice = Popup<PopupUI_AccountLogin>();
    choice->Show(nullptr, [this] { ++cancels; });
    ASSERT_TRUE(choice->IsWait()) << "fading in";
    choice->EscapeDo();
    // No frame has been stepped since Show, so the popup is still waiting and both the back key
    // and the button must be ignored.
    choice->ButtonBind_Email->Press();
    EXPECT_EQ(cancels, 0) << "nothing while it fades in";
    StepSeconds(0.3);

    choice->ButtonBind_Twitter->Press();
    choice->ButtonBind_FB->Press();
    EXPECT_FALSE(Played("SE_Click1")) << "not offered: an inactive button does nothing, not even the sound";
    EXPECT_FALSE(Played("SE_Cancel"));
    // Calls the click handler of the blocking object directly, which cancels just as the back key
    // does further down.
    EventTriggerListener::Get(*choice->ObjectBlock).onClick(*choice->ObjectBlock);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(Played("SE_Cancel"));
    StepSeconds(0.3);
    EXPECT_TRUE(choice->IsHide());
    // Cancelling hid the popup, so it is shown again with a fresh callback. The counter is not
    // reset, which is why the later cancel is expected to bring it to 2.
    choice->Show(nullptr, [this] { ++cancels; });
    StepSeconds(0.3);
    choice->ButtonBind_Email->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(Shown<PopupUI_AccountEmailLogin>());
    // Closing the email popup must leave the choice usable, since its register button is pressed
    // next without showing it again.
    Popup<PopupUI_AccountEmailLogin>()->EscapeDo();
    choice->ButtonRegister_Email->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(Shown<PopupUI_AccountEmailRegister>());
    Popup<PopupUI_AccountEmailRegister>()->EscapeDo();
    StepSeconds(0.3);
    EXPECT_TRUE(Played("SE_Click1"));
    choice->EscapeDo();
    EXPECT_EQ(cancels, 2) << "the back key cancels too";
    StepSeconds(0.3);
    EXPECT_TRUE(choice->IsHide());
    // Opening, switching and cancelling popups must not reach the identity client; only a
    // submitted form or the guest button may.
    EXPECT_TRUE(identity->requests.empty());
}

TEST_F(AccountPopupsTest, AGuestSignInShowsTheTipWhoseCloseContinuesTheTitleAndClosesTheChoice) {
    // One failure is scripted for the first press. The second press finds the script empty and
    // gets the default success, so the same popup is taken through a failure and then a retry.
    identity->script = {ScriptedIdentityClient::Answer::Failure(19, "no network")};
    PopupUI_AccountLogin* choice = OpenChoice();
    choice->ButtonGuest->Press();
    Settle();
    // The message text is looked up by the failure's code: 19 gives the key Error_19 in the
    // AuthError table, not the Account table that Tip reads.
    EXPECT_EQ(MessageText(), Text("AuthError", "Error_19")) << "the operation's own message";
    CloseMessage();
    EXPECT_TRUE(choice->IsShow()) << "a failure leaves the choice open";
    EXPECT_TRUE(titleResults.empty());

    choice->ButtonGuest->Press();
    Settle();
    // Two requests, one for each press, show that the failed attempt did not block the button.
    ASSERT_EQ(identity->requests.size(), 2u);
    EXPECT_EQ(identity->requests[1].operation, "SignInAnonymously");
    EXPECT_EQ(MessageText(), Tip("GuestTips"));
    EXPECT_TRUE(titleResults.empty()) << "the title goes on when the tip closes";
    CloseMessage();
    // The count goes from 0 to 1 only through the tip's close callback; a result delivered at
    // sign-in would already have failed the emptiness check above.
    ASSERT_EQ(titleResults.size(), 1u);
    EXPECT_TRUE(titleResults[0].IsSuccess);
    EXPECT_TRUE(choice->IsHide());
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Anonymously);
}

// A message that arrives while the guest tip is open waits behind it: closing the tip still continues
// the title.
TEST_F(AccountPopupsTest, TheGuestSignInContinuesThoughAnotherMessageArrivesOverTheTip) {
    PopupUI_AccountLogin* choice = OpenChoice();
    choice->ButtonGuest->Press();
    Settle();
    ASSERT_EQ(MessageText(), Tip("GuestTips"));
    int noticeClosed = 0;
    // Raises a second message while the tip is up. Its own callback counter tells the two apart:
    // closing the tip must continue the title, and only the next close may bring noticeClosed to
    // 1.
    MessageManager::Error_PoorConnection([&] { ++noticeClosed; }).Forget();
    Settle();
    EXPECT_EQ(MessageText(), Tip("GuestTips")) << "the tip stays until the player closes it";
    CloseMessage();
    ASSERT_EQ(titleResults.size(), 1u) << "the guest sign-in's next step";
    EXPECT_TRUE(titleResults[0].IsSuccess);
    // The queued notice appears once the tip has gone, so neither message is lost and neither
    // callback replaces the other.
    EXPECT_EQ(MessageText(), Tip("PoorConnection"));
    CloseMessage();
    EXPECT_EQ(noticeClosed, 1);
}

// Drives the sign-in form through rejected input, a refused sign-in and a successful retry, all on
// the same open popups, so each stage relies on the state the one before it left.
TEST_F(AccountPopupsTest, TheEmailSignInChecksTheInputInOrderAndNothingIsSentUntilItPasses) {
    struct Case {
        const char* email;
        const char* password;
        const char* tip;  // "": passes
    };
    const std::vector<Case> cases = {
        {"wren@isle.example", "12345", "PasswordWordLimit"},
        {"a@b.c", "12345", "PasswordWordLimit"},
        {"a@b.c", "123456", "InvalidEmailFormat"},
        {"wren-isle.example", "123456", "InvalidEmailFormat"},
        {"wr en@isle.example", "123456", "InvalidEmailFormat"},
        {"ab@c.de", "123456", ""},
    };
    PopupUI_AccountLogin* choice = OpenChoice();
    choice->ButtonBind_Email->Press();
    StepSeconds(0.3);
    PopupUI_AccountEmailLogin* login = Popup<PopupUI_AccountEmailLogin>();
    // Rejected rows send nothing, so this single failure is still in the script when the last row
    // passes the checks and uses it.
    identity->script = {ScriptedIdentityClient::Answer::Failure(12, "wrong")};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.password);
        // Cleared for each row so that a tip left by the previous row cannot satisfy the check;
        // neighbouring rows expect the same tip.
        login->Text_Tip->SetText("");
        login->InputField_Email->SetText(c.email);
        login->InputField_Password->SetText(c.password);
        login->ButtonLogin->Press();
        Settle();
        if (*c.tip != '\0') {
            EXPECT_EQ(login->Text_Tip->GetText(), Tip(c.tip));
            EXPECT_TRUE(Played("SE_Error"));
            EXPECT_TRUE(identity->requests.empty());
        } else {
            // Exactly one request after six presses: the five rejected rows added none, and the
            // address and password arrive as typed.
            ASSERT_EQ(identity->requests.size(), 1u);
            EXPECT_EQ(identity->requests[0].operation, "SignInWithEmailAndPassword");
            EXPECT_EQ(identity->requests[0].email, c.email);
            EXPECT_EQ(identity->requests[0].password, c.password);
        }
    }
    // The failed sign-in left both popups open with the input as typed.
    CloseMessage();
    EXPECT_TRUE(login->IsShow());
    EXPECT_TRUE(choice->IsShow());
    EXPECT_EQ(login->InputField_Email->GetText(), "ab@c.de");
    EXPECT_TRUE(titleResults.size() == 1 && !titleResults[0].IsSuccess) << "the title hears the failure";

    // Pressed again without retyping, so the retry also shows that the form kept its input. The
    // script is empty by now and the answer is a success.
    login->ButtonLogin->Press();
    Settle();
    EXPECT_TRUE(login->IsHide());
    EXPECT_TRUE(choice->IsHide()) << "one success closes the chain";
    ASSERT_EQ(titleResults.size(), 2u);
    // The first result is the refused attempt, so the success is the second entry.
    EXPECT_TRUE(titleResults[1].IsSuccess);

    // A new opening starts empty and masked but keeps the tip.
    login->Text_Tip->SetText("kept");
    // Shown with a null callback, which the popup has to accept. The register and bind forms
    // differ here: their tip is cleared on opening.
    login->Show(nullptr);
    EXPECT_EQ(login->InputField_Email->GetText(), "");
    EXPECT_EQ(login->Password, "");
    EXPECT_EQ(login->Text_Tip->GetText(), "kept");
}

TEST_F(AccountPopupsTest, PasswordTogglesShowTheCharactersAndTheirPictureAndEveryOpeningStartsMasked) {
    // The two sprites have equal contents on purpose. Comparing shared pointers compares
    // addresses, so the checks tell which object is shown and not what it looks like.
    const std::shared_ptr<const engine::Sprite> masked =
        std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    const std::shared_ptr<const engine::Sprite> visible =
        std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    PopupUI_AccountEmailLogin* login = Popup<PopupUI_AccountEmailLogin>();
    PopupUI_AccountEmailRegister* registration = Popup<PopupUI_AccountEmailRegister>();
    // The index follows the toggle: entry 0 is the picture while masked, entry 1 while the
    // characters are visible.
    login->SpriteShowPW = {masked, visible};
    registration->SpriteShowPW = {masked, visible};

    login->Show(nullptr);
    login->InputField_Password->SetText("Tide-42");
    EXPECT_EQ(login->InputField_Password->GetContentType(), Type::Password);
    // The display shows one asterisk for each character, seven for "Tide-42", while the field
    // keeps the typed text, as the next toggle proves.
    EXPECT_EQ(login->InputField_Password->TextComponent()->GetText(), "*******");
    EXPECT_EQ(login->ImageShowPW->GetSprite(), masked);
    login->ButtonShowPW->Press();
    EXPECT_TRUE(login->isShowPW);
    EXPECT_EQ(login->InputField_Password->TextComponent()->GetText(), "Tide-42");
    EXPECT_EQ(login->ImageShowPW->GetSprite(), visible);
    login->ButtonShowPW->Press();
    EXPECT_EQ(login->InputField_Password->TextComponent()->GetText(), "*******");
    // Leaves the password visible just before Show, so the reset is tested from the state that
    // needs it and not from one already masked.
    login->ButtonShowPW->Press();
    login->Show(nullptr);
    EXPECT_FALSE(login->isShowPW);
    EXPECT_EQ(login->InputField_Password->GetContentType(), Type::Password);

    registration->Show(nullptr, nullptr);
    // Only the second toggle is pressed. The first field must stay masked with its own picture,
    // which shows that the two fields keep separate flags.
    registration->ButtonShowPW2->Press();
    EXPECT_FALSE(registration->isShowPW);
    EXPECT_TRUE(registration->isShowPW2);
    EXPECT_EQ(registration->InputField_Password->GetContentType(), Type::Password);
    EXPECT_EQ(registration->InputField_Password2->GetContentType(), Type::Standard);
    EXPECT_EQ(registration->ImageShowPW->GetSprite(), masked);
    EXPECT_EQ(registration->ImageShowPW2->GetSprite(), visible);
    registration->Show(nullptr, nullptr);
    EXPECT_EQ(registration->InputField_Password2->GetContentType(), Type::Password);
}

// Runs one table over the register and bind forms. They share their fields and checks through
// AccountEmailFormPopup and differ in the operation they send.
TEST_F(AccountPopupsTest, RegisterAndBindCheckTheTwoPasswordsBeforeTheAddressAndSendTheirOperation) {
    struct Case {
        const char* email;
        const char* password;
        const char* password2;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {"wren@isle.example", "12345", "12345", "PasswordWordLimit"},
        {"a@b", "12345", "99999", "PasswordWordLimit"},
        {"wren@isle.example", "123456", "123457", "InvalidPassword"},
        {"a@b.c", "123456", "123457", "InvalidPassword"},
        {"wren@isle.example", "Tide-42", "tide-42", "InvalidPassword"},
        {"a@b.c", "123456", "123456", "InvalidEmailFormat"},
        {"wren@isle.example", "123456", "123456", ""},
    };
    struct Form {
        AccountEmailFormPopup* popup;
        const char* operation;
    };
    const Form forms[] = {{Popup<PopupUI_AccountEmailRegister>(), "CreateUserWithEmailAndPassword"},
                          {Popup<PopupUI_AccountEmailBind>(), "LinkWithCredential"}};
    for (const Form& form : forms) {
        SCOPED_TRACE(form.operation);
        // Both forms use the same client, so the register form's request must be dropped before
        // the bind form's are counted.
        identity->requests.clear();
        int closed = 0;
        std::vector<AuthResult> results;
        form.popup->Show([&](const AuthResult& r) { results.push_back(r); }, [&] { ++closed; });
        StepSeconds(0.3);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.email) + " / " + c.password + " / " + c.password2);
            form.popup->InputField_Email->SetText(c.email);
            form.popup->InputField_Password->SetText(c.password);
            form.popup->InputField_Password2->SetText(c.password2);
            form.popup->ButtonBind->Press();
            Settle();
            // The passing row is checked after the loop, where the single request, the result and
            // the closing can be looked at together.
            if (*c.tip != '\0') {
                EXPECT_EQ(form.popup->Text_Tip->GetText(), Tip(c.tip));
                EXPECT_TRUE(identity->requests.empty());
            }
        }
        ASSERT_EQ(identity->requests.size(), 1u);
        EXPECT_EQ(identity->requests[0].operation, form.operation);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].IsSuccess);
        EXPECT_TRUE(form.popup->IsHide()) << "closed by the success";
        EXPECT_EQ(closed, 1) << "the back callback runs when it has closed";
        EXPECT_EQ(LocalSaveDataSystem::Email(), "wren@isle.example");

        // Reopened with null callbacks to see that the tip and the second password start empty,
        // then closed so that the next form does not open over it.
        form.popup->Show(nullptr, nullptr);
        EXPECT_EQ(form.popup->Text_Tip->GetText(), "") << "a new opening clears the tip";
        EXPECT_EQ(form.popup->Password2, "");
        form.popup->EscapeDo();
        StepSeconds(0.3);
    }
}

// An unknown address must look the same to the player as a known one. Only a failure that says
// nothing about the account, such as a lost network, leaves the notice out.
TEST_F(AccountPopupsTest, TheResetShowsOneNeutralNoticeWhetherOrNotTheAddressHasAnAccount) {
    PopupUI_AccountRePassword* reset = Popup<PopupUI_AccountRePassword>();
    struct Case {
        const char* what;
        ScriptedIdentityClient::Answer answer;
        bool notice;
    };
    // Code 14 stands for an address with no account here and still expects the notice; code 19,
    // with no network, does not.
    const std::vector<Case> cases = {
        {"an account", ScriptedIdentityClient::Answer::Success(), true},
        {"no account", ScriptedIdentityClient::Answer::Failure(14, "no user"), true},
        {"no network", ScriptedIdentityClient::Answer::Failure(19, "offline"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int closed = 0;
        reset->Show([&] { ++closed; });
        StepSeconds(0.3);
        reset->InputField_Email->SetText("ash");
        reset->ButtonRePassword->Press();
        // "ash" is refused by the form at once, without a Settle. The tip it leaves is also what
        // the no-network case later expects to find unchanged.
        EXPECT_EQ(reset->Text_Tip->GetText(), Tip("InvalidEmailFormat"));
        identity->script = {c.answer};
        reset->InputField_Email->SetText("ash@isle.example");
        reset->ButtonRePassword->Press();
        Settle();
        ASSERT_FALSE(identity->requests.empty());
        // Requests pile up over the three cases, so the latest one is read instead of a fixed
        // index.
        EXPECT_EQ(identity->requests.back().email, "ash@isle.example");
        if (c.notice) {
            EXPECT_EQ(MessageText(), Tip("RePasswordTip"));
            EXPECT_TRUE(reset->IsShow()) << "until the notice closes";
            CloseMessage();
            EXPECT_TRUE(reset->IsHide());
            EXPECT_EQ(closed, 1);
        } else {
            // The form stays open without a message, so the player can press again; the guest
            // sign-in, by contrast, shows a message for the same code.
            EXPECT_FALSE(Shown<PopupUI_Message>()) << "the reset shows no authentication message";
            EXPECT_TRUE(reset->IsShow());
            EXPECT_EQ(reset->Text_Tip->GetText(), Tip("InvalidEmailFormat")) << "unchanged";
            reset->EscapeDo();
            StepSeconds(0.3);
        }
    }
}

// Takes one popup through wrong words, a failed deletion and a held one that is then let through.
// The request counts run on from stage to stage.
TEST_F(AccountPopupsTest, DeletionStartsOnlyAfterTheExactWordAndWaitsWhileItRuns) {
    LocalSaveDataSystem::SetNickName("");
    SaveDataSystem::Instance().GetSaveData().SID = "user-1";
    PopupUI_AccountDelete* deletion = Popup<PopupUI_AccountDelete>();
    int closed = 0;
    deletion->Show([&] { ++closed; });
    StepSeconds(0.3);
    // An empty nickname falls back to the default name. No email is bound, so the text stops after
    // the id line and its line break.
    EXPECT_EQ(deletion->Text_AccountInfo->GetText(), Text("GameSettings", "DefaultName") + "\nID: user-1\n");

    // The word must match exactly: other case, a space before or after it, and an empty field are
    // each refused with the same tip, and the popup stays open.
    for (const char* typed : {"delete", " Delete", "DELETE", "Delete ", ""}) {
        deletion->InputDelete->SetText(typed);
        deletion->ButtonDelete->Press();
        EXPECT_EQ(deletion->TextInfo->GetText(), Tip("InputError")) << typed;
        EXPECT_TRUE(deletion->IsShow());
    }
    EXPECT_TRUE(identity->requests.empty());

    identity->script = {ScriptedIdentityClient::Answer::Failure(24, "nobody")};
    deletion->InputDelete->SetText("Delete");
    deletion->ButtonDelete->Press();
    Settle();
    EXPECT_TRUE(deletion->IsShow()) << "a failure makes it usable again";
    EXPECT_EQ(deletion->TextInfo->GetText(), "");

    // Holding the answer keeps the deletion running for as long as the test needs to try the back
    // key and a second press.
    identity->hold = true;
    // "Delete" is not typed again, so the failed attempt must have left the word in the field.
    deletion->ButtonDelete->Press();
    StepSeconds(0.2);
    EXPECT_TRUE(deletion->IsWait());
    EXPECT_EQ(deletion->TextInfo->GetText(), Tip("DataDeleted"));
    deletion->EscapeDo();
    deletion->ButtonDelete->Press();
    StepSeconds(0.2);
    // The two requests are the failed one and the held one; a third would mean that the second
    // press got through while the popup was waiting.
    EXPECT_EQ(identity->requests.size(), 2u) << "no second deletion while one runs";
    EXPECT_EQ(closed, 0);
    // Release sends the held answer whatever the flag says; clearing it lets later requests be
    // answered without another Release.
    identity->hold = false;
    identity->Release();
    // While the answer was held, Settle would have counted it as accounted for. After Release
    // nothing is held, so Settle waits for the answer to arrive.
    Settle();
    EXPECT_EQ(MessageText(), Tip("AccountDeletedInfo"));
    EXPECT_FALSE(engine::Platform::QuitRequested());
    CloseMessage();
    EXPECT_TRUE(engine::Platform::QuitRequested()) << "closing the notice ends the game";
    // The quit request is static platform state that outlives the fixture, so it is cleared before
    // another test reads it.
    engine::Platform::ClearQuit();
}

// Protected storage that keeps nothing (a locked keyring over a full disk): the registration still
// signs the player in, and the player hears that the next start cannot sign in by itself.
TEST_F(AccountPopupsTest, ARegistrationWhosePasswordNothingKeepsSignsInAndSaysSo) {
    // Replaces the memory store that SetUp installed, before the form is used, so the
    // registration's attempt to keep the password meets the refusing store.
    CredentialStore::Install(std::make_shared<data_test::RefusingCredentialStore>());
    PopupUI_AccountEmailRegister* registration = Popup<PopupUI_AccountEmailRegister>();
    std::vector<AuthResult> results;
    registration->Show([&](const AuthResult& r) { results.push_back(r); }, nullptr);
    StepSeconds(0.3);
    registration->InputField_Email->SetText("wren@isle.example");
    registration->InputField_Password->SetText("Tide-Pass-42");
    registration->InputField_Password2->SetText("Tide-Pass-42");
    registration->ButtonBind->Press();
    Settle();
    // One successful result and a stored email show that a password which could not be kept does
    // not undo the registration; it only adds a message.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);
    EXPECT_EQ(LocalSaveDataSystem::Email(), "wren@isle.example");
    EXPECT_EQ(MessageText(), Tip("PasswordNotStored"));
    // The password is an unusual string that also passes the length check, so finding it in the
    // log could only come from this registration.
    EXPECT_FALSE(Log().Contains("Tide-Pass-42")) << "secrets are never logged";
}

// A deletion whose password stays on the device says so before the notice that ends the game.
TEST_F(AccountPopupsTest, ADeletionThatCannotRemoveThePasswordSaysSoBeforeTheGameEnds) {
    // Signs in through the manager, without popups, while the working store is still installed.
    // Settle must finish before the swap below, or the store calls of the sign-in could reach the
    // refusing store.
    Accounts().LoginAccount_Email("wren@isle.example", "Tide-Pass-42", false, nullptr).Forget();
    Settle();
    // The refusing store is given the same password, so the deletion finds one that it cannot
    // remove.
    CredentialStore::Install(std::make_shared<data_test::RefusingCredentialStore>("Tide-Pass-42"));
    PopupUI_AccountDelete* deletion = Popup<PopupUI_AccountDelete>();
    deletion->Show(nullptr);
    StepSeconds(0.3);
    deletion->InputDelete->SetText("Delete");
    deletion->ButtonDelete->Press();
    Settle();
    EXPECT_EQ(MessageText(), Tip("PasswordNotRemoved"));
    CloseMessage();
    // The messages come strictly one after the other: closing the password warning brings up the
    // deletion notice, and only closing that one asks to quit. A single CloseMessage must
    // therefore leave QuitRequested false.
    EXPECT_EQ(MessageText(), Tip("AccountDeletedInfo"));
    EXPECT_FALSE(engine::Platform::QuitRequested());
    CloseMessage();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    engine::Platform::ClearQuit();
}

// AccountInfoText is static and reads the stored data directly, so no popup is opened. With an
// email bound, a third line follows the name and the id.
TEST_F(AccountPopupsTest, TheDeletionPopupNamesTheAccountWithItsBoundEmail) {
    LocalSaveDataSystem::SetNickName("Wren");
    LocalSaveDataSystem::SetEmail("wren@isle.example");
    SaveDataSystem::Instance().GetSaveData().SID = "user-9";
    EXPECT_EQ(PopupUI_AccountDelete::AccountInfoText(),
              "Wren\nID: user-9\n" + Tip("BindEmail") + ": wren@isle.example");
    // Before the save has a user id (local mode), the signed-in account's, as the account page shows.
    SaveDataSystem::Instance().GetSaveData().SID = "";
    // With the save's id empty, the account id takes its place: "user-9" gives way to "guest-4"
    // while the name and email lines stay the same.
    LocalSaveDataSystem::SetAccountID("guest-4");
    EXPECT_EQ(PopupUI_AccountDelete::AccountInfoText(),
              "Wren\nID: guest-4\n" + Tip("BindEmail") + ": wren@isle.example");
}

// The popup names the id the account page shows: in local mode the save has none, the account has.
TEST_F(AccountPopupsTest, TheDeletionPopupNamesTheIdTheAccountPageShows) {
    struct Case {
        const char* saved;
        const char* account;
        std::string shown;
    };
    // The rows set the precedence: the save's id wins even when the account has another one, then
    // comes the account's id, and with neither the account page's NoPlayerID text is shown.
    const Case cases[] = {
        {"user-9", "acct-3", "user-9"}, {"", "acct-3", "acct-3"}, {"", "", PagePlayerAccount::NoPlayerID}};
    LocalSaveDataSystem::SetNickName("Wren");
    // With no email the bind line is left out completely, so the expected text ends with the line
    // break after the id.
    LocalSaveDataSystem::SetEmail("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SaveDataSystem::Instance().GetSaveData().SID = c.saved;
        LocalSaveDataSystem::SetAccountID(c.account);
        EXPECT_EQ(PopupUI_AccountDelete::AccountInfoText(), "Wren\nID: " + c.shown + "\n");
    }
}

// Needs no fixture, because the checks take plain strings. They return the key of the tip to show,
// or an empty string when the input passes.
TEST(AccountInputChecksTest, LengthsCountCharactersAndThereIsNoUpperLimit) {
    EXPECT_EQ(AccountInputChecks::SignInTip("ab@c.de", "12345"), "PasswordWordLimit");
    EXPECT_EQ(AccountInputChecks::SignInTip("ab@c.de", "123456"), "");
    EXPECT_EQ(AccountInputChecks::SignInTip("ab@c.de", std::string(5000, 'x')), "");
    // The limit counts characters: by bytes this password would measure 15 and pass the minimum of
    // six, but it has five characters and is refused like "12345".
    EXPECT_EQ(AccountInputChecks::SignInTip("ab@c.de",
                                            "\xE5\xAF\x86\xE7\xA2\xBC\xE5\xAF\x86\xE7\xA2\xBC\xE5\xAF\x86"),
              "PasswordWordLimit")
        << "five characters in fifteen bytes";
    EXPECT_FALSE(AccountInputChecks::EmailAccepted("a@b.c"));
    EXPECT_TRUE(AccountInputChecks::EmailAccepted("ab@c.de"));
    EXPECT_EQ(AccountInputChecks::ResetTip(""), "InvalidEmailFormat");
}

}  // namespace
}  // namespace account_test
