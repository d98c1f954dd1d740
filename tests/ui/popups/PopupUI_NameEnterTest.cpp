/*
 * Drives the name entry popup with the network, the player service, the message catalogue and the
 * game API replaced by fakes. A confirmed name is checked, stored locally, sent to the server when
 * the player is online and signed in, and reported to the Show callback as changed or not. The
 * fixture shares each fake with the static service slots, so a test can switch conditions and read
 * what was recorded through its own pointers. Most tests go through Open, which stores a name,
 * shows the popup and steps past the opening, because input has no effect before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "engine/tasks/TaskCombinators.h"
#include "tests/data/profile/FakeGameApi.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_NameEnter.h"
#include "ui/services/UiServices.h"

namespace {

using popups_test::PopupsFixture;

class SwitchNetwork : public INetworkReachability {
public:
    bool IsReachable() const override { return reachable; }
    bool reachable = true;
};

class RecordingPlayers : public IPlayerInfoManager {
public:
    IPlayerInfoManager_Getter& PlayerInfoManager_Getter() override { return getter; }
    PlayerInfoManager_Getter_Client getter;
    engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) override {
        names.push_back(nickName);
        repeats.push_back(isRepeatApi);
        // The call is recorded first and the prepared result returned after it, so a test for a
        // failure can still see which name was sent.
        return engine::FromResult(result);
    }
    ServerAPIResult result = ServerAPIResult::Success();
    std::vector<std::string> names;
    std::vector<bool> repeats;
};

// Records the two failure messages an upload could lead to and ignores the other calls. The
// onClose actions are never run.
class RecordingMessages : public IMessageCatalogue {
public:
    void DataTransmissionFailed(std::function<void(int)>) override {}
    void ConflictRequest(Action) override {}
    engine::Task<void> PoorConnection(Action onClose) override {
        ++poorConnection;
        // Notes only whether an action was passed. The latest call overwrites it, whichever of the
        // two messages it was.
        withCallback = static_cast<bool>(onClose);
        return engine::CompletedTask();
    }
    engine::Task<void> CallFailed(int failCode, Action onClose) override {
        failCodes.push_back(failCode);
        withCallback = static_cast<bool>(onClose);
        return engine::CompletedTask();
    }
    void GameUpdateInfo(Action) override {}
    void Notice(const std::string&, const std::string&, Action) override {}
    int poorConnection = 0;
    std::vector<int> failCodes;
    bool withCallback = false;
};

class PopupUI_NameEnterTest : public PopupsFixture {
protected:
    void SetUp() override {
        // The base goes first because it fills the quiet services and builds the root. Run later,
        // it could replace the fakes set below.
        PopupsFixture::SetUp();
        LocalSaveDataSystem::initialization();
        network = std::make_shared<SwitchNetwork>();
        ProfileServices::SetNetwork(network);
        players = std::make_shared<RecordingPlayers>();
        UiServices::SetPlayerInfoManager(players);
        messages = std::make_shared<RecordingMessages>();
        UiServices::SetMessages(messages);
        api = std::make_shared<profile_test::FakeGameApi>();
        CoreServices::SetGameApiChooser(api);
        popup = Popup<PopupUI_NameEnter>();
    }
    void Open(const std::string& stored) {
        // The name is stored before Show because the popup takes its starting text from the stored
        // name.
        LocalSaveDataSystem::SetNickName(stored);
        // Forgets the report of an earlier round, so a value seen later belongs to this showing.
        closed.reset();
        popup->Show([this](bool changed) { closed = changed; });
        StepSeconds(0.2);
    }
    void Enter(const std::string& name) {
        popup->Nickname->SetText(name);
        popup->ButtonConfirm->Press();
    }
    std::string WordLimit(int maximum) {
        return "A name has 3 to " + std::to_string(maximum) + " characters.";
    }

    std::shared_ptr<SwitchNetwork> network;
    std::shared_ptr<RecordingPlayers> players;
    std::shared_ptr<RecordingMessages> messages;
    std::shared_ptr<profile_test::FakeGameApi> api;
    PopupUI_NameEnter* popup = nullptr;
    // Empty until the popup reports, then true for a changed name and false for a close without a
    // change.
    std::optional<bool> closed;
};

TEST_F(PopupUI_NameEnterTest, NamesAreCheckedForLengthSequencesAndControlCharacters) {
    const std::string invalid = Text("GameSettings", "InvalidCharacters");
    struct Case {
        std::string name;
        // A refused character or sequence is listed in the order it occurs, each followed by a
        // space.
        std::string error;  // empty: accepted
    };
    // Twelve plain characters pass and thirteen fail. An é lowers the limit to 10 and counts once
    // despite its two bytes, so that name has 11. One dot is fine, but two in a row are refused as
    // a pair. The typed pairs /n and /t are refused too, while real control characters are shown
    // as escapes such as \n or \x7F. Two literals are split because the f or c that follows would
    // otherwise be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"Abcdefghij12", ""},
        {"Abcdefghij123", WordLimit(12)},
        {"Abcd\xC3\xA9"
         "fghijk",
         WordLimit(10)},  // 11 with one é
        {"Ab", WordLimit(12)},
        {"Mr.Smith", ""},
        {"Mr..Smith", invalid + ".. "},
        {"a(b)c", invalid + "( ) "},
        {"a$b?c", invalid + "$ ? "},
        {"a/nb/tc", invalid + "/n /t "},
        {"ab\ncd", invalid + "\\n "},
        {"a\tb\x7F"
         "c\t",
         invalid + "\\t \\x7F "},
        {"a{b}\x01", invalid + "{ } \\x01 "},
    };
    for (const Case& c : cases) {
        // Storing the same old name each round keeps a name accepted earlier from passing for this
        // round's result.
        Open("Before");
        Enter(c.name);
        if (c.error.empty()) {
            StepSeconds(0.3);
            EXPECT_TRUE(popup->IsHide()) << c.name;
            EXPECT_EQ(closed, std::optional<bool>(true)) << c.name;
            EXPECT_EQ(LocalSaveDataSystem::NickName(), c.name);
            // Looks for the name in the saved file's text, since the getter alone would not show
            // that it was written.
            EXPECT_NE(PreferenceSystem::SaveLocalGameFile().find(c.name), std::string::npos) << "written";
        } else {
            EXPECT_TRUE(popup->IsShow()) << c.name;
            EXPECT_TRUE(popup->ErrorText->GetGameObject().ActiveSelf()) << c.name;
            EXPECT_EQ(popup->ErrorText->GetText(), c.error) << c.name;
            EXPECT_TRUE(Played("SE_Error")) << c.name;
            // Gives a wrongly started closing time to finish and report, so the empty value below
            // means the popup really stayed open.
            StepSeconds(0.3);
            EXPECT_FALSE(closed.has_value()) << c.name;
            EXPECT_EQ(LocalSaveDataSystem::NickName(), "Before") << c.name;
            // Backing out of the refused name reports false and leaves the popup hidden for the
            // next case.
            popup->EscapeDo();
            StepSeconds(0.3);
            EXPECT_EQ(closed, std::optional<bool>(false)) << c.name;
        }
    }
}

TEST_F(PopupUI_NameEnterTest, FirstOpeningOffersTheDefaultNameAndSavesIt) {
    Open("");
    EXPECT_EQ(popup->Nickname->GetText(), Text("GameSettings", "DefaultName"));
    // NameString stays empty although the field offers the default. Confirming the untouched
    // default therefore counts as a change and is saved.
    EXPECT_EQ(popup->NameString, "");
    EXPECT_EQ(popup->ErrorText->GetText(), "");
    popup->Confirm();
    EXPECT_TRUE(Played("SE_Click1"));
    StepSeconds(0.3);
    EXPECT_EQ(closed, std::optional<bool>(true));
    EXPECT_EQ(LocalSaveDataSystem::NickName(), Text("GameSettings", "DefaultName"));
}

TEST_F(PopupUI_NameEnterTest, TheSameNameClosesWithoutSaving) {
    Open("Keeper");
    popup->Confirm();
    StepSeconds(0.3);
    // An unchanged name is reported like a cancel, and nothing is sent.
    EXPECT_EQ(closed, std::optional<bool>(false));
    EXPECT_TRUE(players->names.empty());
}

TEST_F(PopupUI_NameEnterTest, BackWorksOnlyWhileShown) {
    LocalSaveDataSystem::SetNickName("Keeper");
    // Calls Show directly, since Open would step past the opening that this test needs.
    popup->Show([this](bool changed) { closed = changed; });
    popup->EscapeDo();  // during the opening
    popup->ButtonBack->Press();
    popup->Hide();
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FALSE(Played("SE_Cancel"));

    Enter("Newname");  // the check passed: closing
    // From here the name is accepted. A late back press must neither play the cancel sound nor
    // turn the report into false.
    EXPECT_TRUE(popup->IsWait());
    popup->EscapeDo();
    popup->ButtonBack->Press();
    StepSeconds(0.3);
    EXPECT_FALSE(Played("SE_Cancel"));
    EXPECT_EQ(closed, std::optional<bool>(true));
}

TEST_F(PopupUI_NameEnterTest, ConfirmActsOnlyWhileShownSoADoubleTapReportsOnce) {
    int reports = 0;
    LocalSaveDataSystem::SetNickName("Keeper");
    popup->Show([&](bool) { ++reports; });
    popup->Nickname->SetText("Early");
    popup->Confirm();  // during the opening
    StepSeconds(0.2);
    EXPECT_TRUE(popup->IsShow());
    // The early Confirm was dropped and not kept for later: the popup is still open and the stored
    // name unchanged.
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Keeper");

    popup->Nickname->SetText("Twice");
    popup->Confirm();
    // The first Confirm has started the closing, so this one finds the popup no longer shown and
    // does nothing.
    popup->Confirm();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Twice");
}

TEST_F(PopupUI_NameEnterTest, TheNameGoesToTheServerOnlyOnlineAndSignedIn) {
    struct Case {
        bool online;
        bool signedIn;
        bool uploaded;
    };
    const std::vector<Case> cases = {{true, true, true}, {false, true, false}, {true, false, false}};
    int round = 0;
    for (const Case& c : cases) {
        network->reachable = c.online;
        if (c.signedIn)
            api->SignIn();
        else
            api->SignOut();
        // Only names is cleared per round. The repeats list grows over the whole loop and is
        // checked after it.
        players->names.clear();
        Open("Keeper");
        // Gives Name1 to Name3, which differ from the stored Keeper and are within the length
        // limits, so each round reaches the saving step.
        const std::string name = "Name" + std::to_string(++round);
        Enter(name);
        StepSeconds(0.3);
        EXPECT_EQ(closed, std::optional<bool>(true));
        EXPECT_EQ(LocalSaveDataSystem::NickName(), name);
        EXPECT_EQ(players->names, c.uploaded ? std::vector<std::string>{name} : std::vector<std::string>{});
    }
    // One entry for three rounds means a single upload, made with isRepeatApi false. The rounds
    // without an upload show no message either.
    EXPECT_EQ(players->repeats, std::vector<bool>{false});
    EXPECT_EQ(messages->poorConnection, 0);
    EXPECT_TRUE(messages->failCodes.empty());
}

TEST_F(PopupUI_NameEnterTest, AFailedUploadKeepsTheLocalNameAndShowsTheCallsFailure) {
    api->SignIn();
    players->result = ServerAPIResult::Fail(500, "Server Error");
    Open("Keeper");
    Enter("Fresh");
    StepSeconds(0.3);
    // The local save decides the report: it is true even though the server refused the name.
    EXPECT_EQ(closed, std::optional<bool>(true));
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Fresh");
    EXPECT_EQ(messages->failCodes, std::vector<int>{500}) << "the message the failure's code gives";
    // The failure message gets no close action, so nothing in the name entry depends on the player
    // closing it.
    EXPECT_FALSE(messages->withCallback);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "500"));
}

// A plain TEST without the fixture, because MaxCharactorOf is static and works on the string
// alone.
TEST(NameEnterLimitsTest, OnlyPlainLettersAndDigitsAllowTwelve) {
    EXPECT_EQ(PopupUI_NameEnter::MaxCharactorOf("Abc123"), 12);
    // An empty name holds nothing that lowers the limit, so the larger one applies.
    EXPECT_EQ(PopupUI_NameEnter::MaxCharactorOf(""), 12);
    EXPECT_EQ(PopupUI_NameEnter::MaxCharactorOf("Abc 123"), 10);
    EXPECT_EQ(PopupUI_NameEnter::MaxCharactorOf("Ab_c"), 10);
    // One character of three UTF-8 bytes. Like the space and the underscore above, it lowers the
    // limit to 10.
    EXPECT_EQ(PopupUI_NameEnter::MaxCharactorOf("\xE5\xB3\xB6"), 10);
}

}  // namespace
