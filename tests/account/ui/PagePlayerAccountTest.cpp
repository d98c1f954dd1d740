// The account page: the e-mail bind row, sign-out and deletion only for a signed-in player, controls that
// need the network doing nothing without it, the avatar and name, sign-out after the question, and the
// privacy page by language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountSetting.h"
#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "account/page/MainUI_Account.h"
#include "account/ui/PopupUI_AccountDelete.h"
#include "account/ui/PopupUI_AccountEmailBind.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Platform.h"
#include "engine/core/Clipboard.h"
#include "engine/render/Sprite.h"
#include "tests/account/support/AccountFixture.h"
#include "tests/data/support/RefusingCredentialStore.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_NameEnter.h"
#include "ui/popups/PopupUI_OptionsWindow.h"

namespace account_test {
namespace {

// Stands in for the services the account page calls. Each call is recorded and answered from
// fields the test sets beforehand, so neither coroutine ever waits: the avatar pick and the server
// reply are decided before the button is pressed, and the test then reads back what the page asked
// for.
class RecordingPageServices final : public IAccountPageServices {
public:
    // A negative choice hands back the avatar the page passed in, as if the player had changed
    // nothing; zero or above is returned as the new pick. With avatar 2 current, choice -1 gives 2
    // and choice 3 gives 3.
    engine::Task<int> ChoosePlayerHead(int currentHeadId) override {
        picked.push_back(currentHeadId);
        co_return choice < 0 ? currentHeadId : choice;
    }
    // Both arguments are recorded before the result is returned, so a call that is told to fail
    // still shows up. The two vectors grow together: entry i of each belongs to the same call.
    engine::Task<ServerAPIResult> SetPlayerHead(int headId, bool isRepeatApi) override {
        heads.push_back(headId);
        repeats.push_back(isRepeatApi);
        co_return result;
    }
    void ShowLeaderboardUI() override { ++leaderboards; }
    void ShowAchievementsUI() override { ++achievements; }
    // Accepts every text. The case of a clipboard that refuses is covered with
    // DesktopAccountPageServices and a refusing device instead.
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }

    int choice = -1;
    // Returned on each SetPlayerHead call until a test replaces it.
    ServerAPIResult result = ServerAPIResult::Success();
    std::vector<int> picked;
    std::vector<int> heads;
    std::vector<bool> repeats;
    int leaderboards = 0;
    int achievements = 0;
    std::string clipboard;
};

class PagePlayerAccountTest : public AccountFixture {
protected:
    // The recorder is installed before any screen opens, and each test gets its own because gtest
    // builds a new fixture object per test. The save gets a player id but nobody is signed in, a
    // state some tests below depend on; the others call SignInAsGuest first.
    void SetUp() override {
        AccountFixture::SetUp();
        services = std::make_shared<RecordingPageServices>();
        AccountPageServices::Set(services);
        SaveDataSystem::Instance().GetSaveData().SID = "user-1";
    }
    // The login task is detached with Forget, so Settle has to run before the signed-in state is
    // checked. A failed ASSERT leaves only this helper; the calling test carries on.
    void SignInAsGuest() {
        Accounts().LoginAccount_Anonymously(false, nullptr).Forget();
        Settle();
        ASSERT_TRUE(SaveDataSystem::IsLogged());
    }
    // Returns the screen once it has been created, shown and given 0.8 seconds to finish opening.
    // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    MainUI_Account* OpenScreen() {
        auto task = Station().CallMainUI<MainUI_Account>();
        MainUI_Account* screen = Await(task);
        screen->Show([] {});
        StepSeconds(0.8);
        EXPECT_TRUE(screen->IsShow());
        return screen;
    }
    PagePlayerAccount& Page(MainUI_Account* screen) { return *screen->Page; }
    // Answers the open question: 1 confirms, any other number leaves it by the escape path. Call
    // it only after the popup has had time to open, since it does not wait for it.
    void AnswerOptions(int answer) {
        PopupUI_OptionsWindow* options = Station().FindPopup<PopupUI_OptionsWindow>();
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->IsShow());
        if (answer == 1)
            options->ClickConfirm();
        else
            options->EscapeDo();
        StepSeconds(0.5);
    }

    // Shared with AccountPageServices, so what the page does there can be read here, and changes
    // to choice or result take effect on the next press.
    std::shared_ptr<RecordingPageServices> services;
};

TEST_F(PagePlayerAccountTest, AGuestsRowOffersTheBindAndABindingShowsTheBoundEmail) {
    SignInAsGuest();
    MainUI_Account* screen = OpenScreen();
    PagePlayerAccount& page = Page(screen);
    // The two sprites have no texture and equal rectangles, yet they can be told apart because
    // comparing shared pointers compares the objects they point to.
    const auto off = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    const auto on = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    // Index 0 is the unbound picture and index 1 the bound one. The screen is already open with
    // its earlier sprites, so CheckEmailBind must run again to put these on the row.
    page.SpritesBindState = {off, on};
    page.CheckEmailBind();
    EXPECT_EQ(page.ElementBind_Email.TextTitle->GetText(), Text("Account", "BindEmail"));
    EXPECT_EQ(page.ElementBind_Email.ImageBindState->GetSprite(), off);
    EXPECT_TRUE(page.ElementBind_Email.ButtonBind->Interactable());

    page.ElementBind_Email.ButtonBind->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(screen->IsWait()) << "the screen waits while its popup is open";
    PopupUI_AccountEmailBind* bind = Station().FindPopup<PopupUI_AccountEmailBind>();
    ASSERT_NE(bind, nullptr);
    bind->InputField_Email->SetText("wren@isle.example");
    bind->InputField_Password->SetText("Tide-Pass-42");
    bind->InputField_Password2->SetText("Tide-Pass-42");
    bind->ButtonBind->Press();
    Settle();
    EXPECT_TRUE(bind->IsHide());
    EXPECT_TRUE(screen->IsShow()) << "back once the popup closed";
    EXPECT_TRUE(PagePlayerAccount::IsEmailBind());
    EXPECT_EQ(page.ElementBind_Email.TextTitle->GetText(), "wren@isle.example");
    EXPECT_EQ(page.ElementBind_Email.ImageBindState->GetSprite(), on);
    EXPECT_FALSE(page.ElementBind_Email.ButtonBind->Interactable());
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Email);

    // An address without its password does not count as bound.
    LocalSaveDataSystem::SetEmailPassword("");
    // Only the password was cleared; the address from the bind is still stored, so this shows that
    // IsEmailBind looks at both.
    EXPECT_FALSE(PagePlayerAccount::IsEmailBind());
}

// Goes through three states in order: signed out, signed in without the network, signed in with
// it. Each depends on the one before, as the same screen stays open throughout.
TEST_F(PagePlayerAccountTest, SignOutAndDeletionNeedASignedInPlayerAndTheNetwork) {
    MainUI_Account* screen = OpenScreen();
    PagePlayerAccount& page = Page(screen);
    EXPECT_FALSE(page.ButtonLogout->Interactable());
    EXPECT_FALSE(page.ButtonDel->Interactable());
    EXPECT_EQ(page.TextPlayerID->GetText(), "user-1");
    // Kept so the refresh below can be compared with whatever the row showed, without fixing a
    // particular text.
    const std::string rowText = page.ElementBind_Email.TextTitle->GetText();
    page.CheckEmailBind();
    EXPECT_EQ(page.ElementBind_Email.TextTitle->GetText(), rowText) << "not signed in: the row stays";

    SignInAsGuest();
    // The screen opened before the sign-in, so its buttons are still disabled until ShowSet
    // evaluates them again.
    page.ShowSet();
    EXPECT_TRUE(page.ButtonLogout->Interactable());
    EXPECT_TRUE(page.ButtonDel->Interactable());

    // The player is signed in by now and the buttons are enabled, so only the missing network can
    // hold back the four presses that follow.
    network->reachable = false;
    page.ButtonLogout->Press();
    page.ButtonDel->Press();
    page.ElementBind_Email.ButtonBind->Press();
    page.ButtonPrivacyPolicy->Press();
    StepSeconds(0.3);
    EXPECT_FALSE(Played("SE_Click1")) << "nothing, not even the sound";
    EXPECT_TRUE(screen->IsShow());
    EXPECT_FALSE(Shown<PopupUI_OptionsWindow>());
    EXPECT_FALSE(Shown<PopupUI_AccountDelete>());
    EXPECT_FALSE(Shown<PopupUI_AccountEmailBind>());

    // The network is still off here: these three buttons, and the name editor after them, must
    // work regardless.
    page.ButtonLeaderboard->Press();
    page.ButtonAchievement->Press();
    page.ButtonCopyPlayerID->Press();
    EXPECT_EQ(services->leaderboards, 1);
    EXPECT_EQ(services->achievements, 1);
    EXPECT_EQ(services->clipboard, "user-1");
    page.ButtonEditPlayerName->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(Shown<PopupUI_NameEnter>()) << "the name needs no network to open";
    EXPECT_TRUE(screen->IsWait());
    Station().FindPopup<PopupUI_NameEnter>()->EscapeDo();
    StepSeconds(0.4);
    EXPECT_TRUE(screen->IsShow());

    // The same deletion button that did nothing above now opens its popup, which shows that the
    // network alone made the difference.
    network->reachable = true;
    page.ButtonDel->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(Shown<PopupUI_AccountDelete>());
    Station().FindPopup<PopupUI_AccountDelete>()->EscapeDo();
    StepSeconds(0.4);
    EXPECT_TRUE(screen->IsShow());
}

// A failed change says what happened: a refusal and an unreadable reply are not a poor connection.
TEST_F(PagePlayerAccountTest, TheSameAvatarSendsNothingAndAFailedChangeShowsWhatItsCodeMeans) {
    MainUI_Account* screen = OpenScreen();
    PagePlayerAccount& page = Page(screen);
    // The recorder's choice is still -1, so the picker returns 2, the avatar already in use, and
    // no SetPlayerHead call may follow.
    LocalSaveDataSystem::SetPlayerHeadId(2);
    page.ButtonChooseHead->Press();
    Settle();
    EXPECT_EQ(services->picked, std::vector<int>{2});
    EXPECT_TRUE(services->heads.empty());
    EXPECT_TRUE(screen->IsShow());

    struct Case {
        int code;
        const char* table;
        const char* key;
    };
    // Different codes can share a message: 408 and 0 both lead to PoorConnection, while 1202 and
    // the unreadable reply each have their own text in the UI table.
    const Case cases[] = {{408, "Account", "PoorConnection"},
                          {1202, "UI", "Error_ServerRefused"},
                          {ServerAPIResult::UnreadableReplyCode, "UI", "Error_UnreadableReply"},
                          {0, "Account", "PoorConnection"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied each round so that the checks below see exactly one call. Since avatar 3 is sent
        // again every time, they also show that a failed change does not become the current
        // avatar; otherwise the next pick of 3 would count as unchanged and send nothing.
        services->heads.clear();
        services->repeats.clear();
        services->choice = 3;
        services->result = ServerAPIResult::Fail(c.code, "the reason");
        // Declared inside the loop so each round looks for its code in its own capture.
        engine::LogCapture log;
        page.ButtonChooseHead->Press();
        Settle();
        EXPECT_EQ(services->heads, std::vector<int>{3});
        EXPECT_EQ(services->repeats, std::vector<bool>{false});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetPlayerHead failed: " + std::to_string(c.code)));
        EXPECT_EQ(MessageText(), Text(c.table, c.key));
        EXPECT_TRUE(screen->IsShow());
        // Closes this round's message, so the next MessageText cannot read the old one.
        Station().HideAllPopup_NoCallBack();
        Settle();
    }
}

TEST_F(PagePlayerAccountTest, DecliningTheSignOutChangesNothingAndConfirmingEndsTheGame) {
    SignInAsGuest();
    MainUI_Account* screen = OpenScreen();
    PagePlayerAccount& page = Page(screen);
    page.ShowSet();
    page.ButtonLogout->Press();
    StepSeconds(0.3);
    EXPECT_TRUE(screen->IsWait());
    AnswerOptions(0);
    EXPECT_TRUE(Played("SE_Cancel"));
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(SaveDataSystem::IsLogged());
    // Establishes that there is a local save after declining, which gives the empty result after
    // confirming its meaning.
    EXPECT_FALSE(PreferenceSystem::SaveLocalGameFile().empty());

    page.ButtonLogout->Press();
    StepSeconds(0.3);
    AnswerOptions(1);
    // The password leaves protected storage off the main thread before the notice.
    Settle();
    EXPECT_FALSE(SaveDataSystem::IsLogged());
    EXPECT_EQ(PreferenceSystem::SaveLocalGameFile(), "");
    EXPECT_EQ(MessageText(), Text("UI", "GameLogout"));
    // Signing out alone does not end the game: the quit request comes only once the player closes
    // the notice.
    EXPECT_FALSE(engine::Platform::QuitRequested());
    Station().FindPopup<PopupUI_Message>()->EscapeDo();
    StepSeconds(0.4);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // The request is held by the platform and not by the fixture, so it is cleared to keep it from
    // reaching later tests.
    engine::Platform::ClearQuit();
}

// A sign-out whose password stays on the device (the keyring gone mid-run) says so before the notice
// that ends the game.
TEST_F(PagePlayerAccountTest, ASignOutThatCannotRemoveThePasswordSaysSoBeforeTheGameEnds) {
    SignInAsGuest();
    // Installed after the sign-in and before the read, so that the read below and the later
    // removal both go to the refusing store.
    CredentialStore::Install(std::make_shared<data_test::RefusingCredentialStore>("Tide-Pass-42"));
    engine::Task<std::string> read = LocalSaveDataSystem::ReadEmailPassword();
    Settle();
    MainUI_Account* screen = OpenScreen();
    PagePlayerAccount& page = Page(screen);
    page.ShowSet();
    page.ButtonLogout->Press();
    StepSeconds(0.3);
    AnswerOptions(1);
    Settle();
    EXPECT_FALSE(SaveDataSystem::IsLogged());
    // The two notices come one after the other: closing the first brings up the sign-out notice,
    // and closing that one requests the quit. The player is already signed out although the
    // password could not be removed.
    EXPECT_EQ(MessageText(), Text("Account", "PasswordNotRemoved"));
    Station().FindPopup<PopupUI_Message>()->EscapeDo();
    StepSeconds(0.4);
    EXPECT_EQ(MessageText(), Text("UI", "GameLogout"));
    EXPECT_FALSE(engine::Platform::QuitRequested());
    Station().FindPopup<PopupUI_Message>()->EscapeDo();
    StepSeconds(0.4);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    engine::Platform::ClearQuit();
}

TEST_F(PagePlayerAccountTest, ThePageShowsTheDefaultNameTheVersionAndThePrivacyPageOfTheLanguage) {
    LocalSaveDataSystem::SetNickName("");
    MainUI_Account* screen = OpenScreen();
    PagePlayerAccount& page = Page(screen);
    EXPECT_EQ(page.TextPlayerName->GetText(), Text("GameSettings", "DefaultName"));
    EXPECT_FALSE(page.TextGameVer->GetText().empty());
    const AccountSetting& setting = AccountSetting::Instance();
    // Relies on English being the current language when the test starts.
    EXPECT_EQ(PagePlayerAccount::PrivacyPolicyUrl(), setting.privacyPolicyUrlEnglish);
    // Both Chinese scripts lead to the same address; Japanese, checked after the loop, gets the
    // English one.
    for (SystemLanguage chinese : {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified}) {
        LocalizationManager::LanguageSet(chinese);
        EXPECT_EQ(PagePlayerAccount::PrivacyPolicyUrl(), setting.privacyPolicyUrlChinese);
    }
    LocalizationManager::LanguageSet(SystemLanguage::Japanese);
    EXPECT_EQ(PagePlayerAccount::PrivacyPolicyUrl(), setting.privacyPolicyUrlEnglish);
    // If the two settings were equal, the checks above would pass even with the language ignored.
    EXPECT_NE(setting.privacyPolicyUrlChinese, setting.privacyPolicyUrlEnglish);
    // The language outlives the test, so it is put back to English.
    LocalizationManager::LanguageSet(SystemLanguage::English);
}

// While the player has chosen no name, both pages show the default name in the language of the moment,
// through every switch; a chosen name reads as typed in every language.
TEST_F(PagePlayerAccountTest, TheDefaultNameFollowsTheLanguageAndAChosenNameStaysAsTyped) {
    // Subscribed to the string tables, so a language change is announced as in the game.
    LocalizationManager::Initialize();
    LocalSaveDataSystem::SetNickName("");
    MainUI_Account* screen = OpenScreen();
    struct Case {
        int language;
        const char* name;
    };
    // Every step is a real switch, also between pages: the first round ends on 2 and the second
    // starts again on 3.
    const Case cases[] = {{3, "島の住人"}, {0, "島民"}, {1, "岛民"}, {2, "Islander"}};
    // Entry 0 is the name on the account page and entry 1 the one on the player info page,
    // matching the numbers given to OnPageTag, so the page number can index the result. The labels
    // are read anew on each call.
    auto shownNames = [&] {
        return std::vector<std::string>{Page(screen).TextPlayerName->GetText(),
                                        screen->PlayerInfo->TextAccountNickName2->GetText()};
    };
    for (int page : {0, 1}) {
        screen->OnPageTag(page);
        for (const Case c : cases) {
            LocalizationManager::ChangeLanguage(c.language);
            EXPECT_EQ(shownNames()[static_cast<size_t>(page)], c.name)
                << "page " << page << ", " << c.language;
        }
    }
    LocalSaveDataSystem::SetNickName("Wren");
    // Storing the name does not by itself update this label here; the page is told through a task,
    // which is stepped until it completes. The other page's label is set directly afterwards.
    engine::Task<void> renamed = Page(screen).OnPlayerInfoChange(LocalSaveDataSystem::PlayerInfoData());
    ASSERT_TRUE(StepUntil([&] { return renamed.IsCompleted(); }));
    screen->PlayerInfo->SetNickName(LocalSaveDataSystem::NickName());
    for (const Case c : cases) {
        LocalizationManager::ChangeLanguage(c.language);
        // Both labels are compared whichever page is in front; the loop above left page 1 open.
        EXPECT_EQ(shownNames(), (std::vector<std::string>{"Wren", "Wren"})) << c.language;
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

// "Copy" copies the player id shown beside it (the save's, or before the save has one the signed-in
// account's) and says so; without an id the line shows dashes and the copy tells how to get one.
TEST_F(PagePlayerAccountTest, CopyTellsWhatItCopiedOrThatThereIsNoIdYet) {
    struct Case {
        std::string saved;
        std::string account;
        std::string shown;
        std::string told;
    };
    // The save's id is used when there is one, otherwise the account's: with nothing saved and
    // account guest-7, the line shows guest-7 and the copy reports guest-7. With neither, the
    // placeholder is shown.
    const Case cases[] = {
        {"user-1", "", "user-1", "Player ID user-1 copied."},
        {"", "guest-7", "guest-7", "Player ID guest-7 copied."},
        {"", "", PagePlayerAccount::NoPlayerID, "No player ID yet: sign in first."},
    };
    for (const Case& c : cases) {
        // Both ids are set before the screen opens, because the shown id is checked without a
        // further refresh.
        SaveDataSystem::Instance().GetSaveData().SID = c.saved;
        LocalSaveDataSystem::SetAccountID(c.account);
        // The recorder serves all rounds, so guest-7 from the second would otherwise still be
        // there in the third, where nothing may be copied.
        services->clipboard.clear();
        MainUI_Account* screen = OpenScreen();
        PagePlayerAccount& page = Page(screen);
        EXPECT_EQ(page.TextPlayerID->GetText(), c.shown);
        page.ButtonCopyPlayerID->Press();
        StepSeconds(0.4);
        auto* message = Station().FindPopup<PopupUI_Message>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->IsShowOrWait());
        EXPECT_EQ(message->TextContent->GetText(), c.told);
        // The placeholder itself must never be copied, so that round expects the clipboard to have
        // stayed empty.
        EXPECT_EQ(services->clipboard, c.shown == PagePlayerAccount::NoPlayerID ? "" : c.shown);
        // Message and screen are both closed and given time to go, so the next round opens the
        // page afresh and finds its own message.
        message->Hide();
        screen->Hide();
        StepSeconds(0.8);
    }
}

// With the desktop's services the id goes onto the device's clipboard (the headless backend's here),
// and the page says it was copied only when the clipboard took it.
TEST_F(PagePlayerAccountTest, CopyPutsTheIdOnTheDevicesClipboardAndSaysSoOnlyWhenItTook) {
    // Replaces the recorder from SetUp, so the copy goes through engine::Clipboard.
    AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
    struct Case {
        bool refuses;
        std::string held;
        std::string told;
    };
    const Case cases[] = {
        {false, "user-1", "Player ID user-1 copied."},
        {true, "", "The player ID could not be copied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        // The order matters: the refusing device of an earlier round is removed first, then the
        // text is emptied while writing still works, and only then may a refusing device go in.
        // With that device in place SetText would report failure.
        engine::Clipboard::RemoveDevice();
        ASSERT_TRUE(engine::Clipboard::SetText(""));
        if (c.refuses)
            engine::Clipboard::InstallDevice(
                {[](const std::string&) { return false; }, [] { return std::string(); }});
        MainUI_Account* screen = OpenScreen();
        Page(screen).ButtonCopyPlayerID->Press();
        StepSeconds(0.4);
        // In the first round the id has arrived. In the second the write returned false and the
        // device reads back as empty, so the message must report the failure and not a copy.
        EXPECT_EQ(engine::Clipboard::Text(), c.held);
        auto* message = Station().FindPopup<PopupUI_Message>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->IsShowOrWait());
        EXPECT_EQ(message->TextContent->GetText(), c.told);
        message->Hide();
        screen->Hide();
        StepSeconds(0.8);
    }
    // The last round leaves the refusing device installed; it is removed so that later tests do
    // not meet it.
    engine::Clipboard::RemoveDevice();
}

}  // namespace
}  // namespace account_test
