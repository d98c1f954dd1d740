/*
 * Checks what happens on entering the lobby and the song scenes, and that leaving the game stores
 * the save. LobbyTest loads scenes directly, with recording fakes behind them, and judges by
 * journal entries and log lines; screens are not registered here, so a request to open one shows
 * up as a logged line. LocalLobbyTest instead plays from the first scene through the title on the
 * fixture's quiet services, then reads the save file back from the test's data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/BRIMSceneManager.h"
#include "core/settings/PreferenceSystem.h"
#include "core/sound/ComBGMPlayer.h"
#include "data/profile/services/ProfileServices.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "data/save/model/SaveData.h"
#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "engine/base/Platform.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"
#include "tests/ui/flow/FlowFakes.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/app/AppStateManager.h"
#include "ui/flow/MainLobby.h"
#include "ui/flow/Main_Com.h"
#include "ui/flow/ScreenOpener.h"

namespace {

using namespace flow_fakes;

class LobbyTest : public FlowFixture {
protected:
    void SetUp() override {
        // The base goes first because it fills in its quiet services and registers the game's
        // parts; the fakes set afterwards then take their places.
        FlowFixture::SetUp();
        CoreServices::SetGameApiChooser(api);
        UiServices::SetLobbyServices(services);
        UiServices::SetMessages(messages);
    }

    // The load takes effect at the end of a frame, and the further frames let the new scene's
    // objects run. A failed assertion leaves this helper only, and the calling test goes on.
    void EnterScene(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        StepFrames(3);
    }

    // Compares whole lines at the Message level, so warnings, errors and longer lines that contain
    // the text are not counted.
    int CountLines(const std::string& text) {
        int count = 0;
        for (const std::string& line : Log().Lines(engine::LogLevel::Message))
            count += line == text ? 1 : 0;
        return count;
    }

    // Must stay the first of these members: they are initialised in this order, and the others are
    // built from it.
    JournalPtr journal = std::make_shared<Journal>();
    std::shared_ptr<FakeGameApiChooser> api = std::make_shared<FakeGameApiChooser>(journal);
    std::shared_ptr<FakeLobbyServices> services = std::make_shared<FakeLobbyServices>(journal);
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>(journal);
};

TEST_F(LobbyTest, ThreeEntriesReportTheStoryClearOnce) {
    // The Song scene in between makes each round leave the lobby and enter it afresh.
    for (int entry = 0; entry < 3; ++entry) {
        EnterScene("MainLobby");
        EnterScene("Song");
    }
    EXPECT_EQ(CountLines(MainLobby::EnteredLine), 3);
    EXPECT_EQ(journal->Count("story clear"), 1);
    EXPECT_TRUE(MainLobby::ReportStoryClear);
    EXPECT_EQ(CountLines(ScreenOpener::UnregisteredLine("MainLobby: lobby screen", "MainUI_MainLobby")), 3)
        << "the lobby screen is asked for on every entry";
}

// No user is set on the account fake, so AuthUser gives null throughout.
TEST_F(LobbyTest, WithoutASignedInPlayerNothingIsRefreshedOrStartedButTheSaveHandlerIs) {
    EnterScene("MainLobby");
    EXPECT_EQ(journal->Count("daily refresh"), 0);
    EXPECT_EQ(journal->Count("stamina"), 0);
    EXPECT_EQ(journal->Count("missions"), 0);
    // Asked before Instance() is used, so the handler has to exist already through the lobby's own
    // work.
    ASSERT_NE(AppStateManager::ExistingInstance(), nullptr);
    EXPECT_TRUE(AppStateManager::Instance().IsInit);
}

TEST_F(LobbyTest, ASignedInPlayerIsRefreshedAndTheRunServicesStartOnEveryEntry) {
    api->account.user = std::make_shared<FakeUser>("player-7");
    EnterScene("MainLobby");
    // Loading the lobby again while it is the active scene counts as a second entry.
    EnterScene("MainLobby");
    // The journal adds " test" or " repeat" to the name when those flags are set, and Count wants
    // an exact match, so 2 also proves that both flags were false.
    EXPECT_EQ(journal->Count("daily refresh"), 2) << "a real request, not a repeat, each entry";
    EXPECT_EQ(journal->Count("stamina"), 2);
    EXPECT_EQ(journal->Count("missions"), 2);
    EXPECT_EQ(journal->Count("call failed 408"), 0);
    ASSERT_NE(AppStateManager::ExistingInstance(), nullptr);
    EXPECT_TRUE(AppStateManager::Instance().IsInit);
}

TEST_F(LobbyTest, AFailedDailyRefreshLogsTwoErrorsShowsTheMessageAndCarriesOn) {
    api->account.user = std::make_shared<FakeUser>("player-7");
    // The code 408 is carried through to the error log and to the entry "call failed 408", while
    // the text appears in the log.
    api->base.dailyRefreshResult = ServerAPIResult::Fail(408, "Server Timeout");
    EnterScene("MainLobby");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "408"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Server Timeout"));
    EXPECT_EQ(journal->Count("call failed 408"), 1) << "the message the failure's code gives";
    // The failure does not end the entry: the run services and the story report still follow, once
    // each.
    EXPECT_EQ(journal->Count("stamina"), 1);
    EXPECT_EQ(journal->Count("missions"), 1);
    EXPECT_EQ(journal->Count("story clear"), 1);
}

TEST_F(LobbyTest, AFailedVersionGateAtTheLobbyShowsTheUpdateMessageInsteadOfTheScreen) {
    RemoteConfigDate values;
    values.Ver = 9.0f;
    // The configuration is stored first and the loaded state reset after it, so that the lobby's
    // version check works from the 9.0 written here.
    PreferenceSystem::SetRemoteConfigFile(engine::JsonText::Write(values));
    RemoteConfigSyetem::Reset();
    EnterScene("MainLobby");
    EXPECT_EQ(journal->Count("update info"), 1);
    // Searches for a part of the line, so a request for the lobby screen from any caller would be
    // found.
    EXPECT_FALSE(Log().Contains("MainUI_MainLobby is not registered"));
    // Calling an empty std::function would throw, so the stored handler is checked before it is
    // used as the player's close.
    ASSERT_TRUE(messages->close);
    messages->close();
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

// Keeps the dialogue open until the test calls hide, which makes the wait before the lobby screen
// visible.
class RecordingDialogue : public IDialoguePopup {
public:
    void Show(const std::string& dialogueID, bool, bool, std::function<void()> onHide) override {
        shown.push_back(dialogueID);
        hide = std::move(onHide);
    }
    std::vector<std::string> shown;
    std::function<void()> hide;
};

class RatedPlayer : public ISongUnlocks {
public:
    void UnlockEventReset() override {}
    void UnlockEventReplace() override {}
    float HighestRating() const override { return 0.5f; }
};

TEST_F(LobbyTest, TheFirstStoryStepPlaysOncePerRunBeforeTheLobbyScreen) {
    api->account.user = std::make_shared<FakeUser>("player-7");
    auto dialogue = std::make_shared<RecordingDialogue>();
    ProfileServices::SetDialoguePopup(dialogue);
    ProfileServices::SetSongUnlocks(std::make_shared<RatedPlayer>());
    const std::string screenLine =
        ScreenOpener::UnregisteredLine("MainLobby: lobby screen", "MainUI_MainLobby");

    EnterScene("MainLobby");
    EXPECT_EQ(dialogue->shown, (std::vector<std::string>{"M0_2_0"}));
    EXPECT_TRUE(MainLobby::StoryPlayed);
    EXPECT_EQ(CountLines(screenLine), 0) << "the lobby screen waits for the dialogue";
    EXPECT_EQ(ComBGMPlayer::Instance().NowBGMType(), ComBGMPlayer::BGMType::Main);
    // The lobby must have passed a handler, as running it is what lets the entry carry on to the
    // screen.
    ASSERT_TRUE(dialogue->hide);
    dialogue->hide();
    // Gives the lobby frames in which to continue after the dialogue has closed.
    StepFrames(2);
    EXPECT_EQ(CountLines(screenLine), 1);

    // Back from elsewhere in the same run: no dialogue, the screen at once.
    EnterScene("Song");
    // The log is not cleared in between, so the count is a running total: one line from the first
    // entry and one from this, with no second dialogue to close.
    EnterScene("MainLobby");
    EXPECT_EQ(dialogue->shown.size(), 1u);
    EXPECT_EQ(CountLines(screenLine), 2);
}

// From the first scene to the lobby on this device alone, as a new player offline.
class LocalLobbyTest : public FlowFixture {
protected:
    std::filesystem::path SaveFile() const { return DataFolder() / SaveStrategy_Editor::FileName; }
    // The stored save, read strictly: a whole document with every member in place.
    ::testing::AssertionResult StoredSaveIsWhole(SaveData* read = nullptr) const {
        // The checks go from coarse to fine: no text at all, text that does not parse, then a
        // document in which single members failed to read. Each failure names its cause in the
        // test output.
        const std::optional<std::string> text = engine::TextFile::ReadText(SaveFile());
        if (!text || text->empty())
            return ::testing::AssertionFailure() << SaveFile() << " is missing or empty";
        engine::JsonReadResult<SaveData> result = SaveDocument::Read(*text);
        if (!result.Ok())
            return ::testing::AssertionFailure() << "not a save: " << result.error;
        if (!result.problems.empty())
            return ::testing::AssertionFailure() << "members that did not read: " << result.problems.front();
        // The caller's object is written only after all checks have passed; after a failure it
        // keeps its earlier contents.
        if (read != nullptr)
            *read = std::move(result.value);
        return ::testing::AssertionSuccess();
    }
    // An assertion that fails here ends this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void RunToTheLobby() {
        StartGame();
        ASSERT_TRUE(StepUntilTitleIdle());
        TapTitle();
        ASSERT_TRUE(StepUntilScene("MainLobby"));
        StepFrames(3);
    }
};

TEST_F(LocalLobbyTest, APauseInTheLobbyWritesTheSave) {
    ASSERT_NO_FATAL_FAILURE(RunToTheLobby());
    // The pause is sent by the backend, and the frame after it gives the game the chance to handle
    // it before the file is read.
    Backend().SendPause(true);
    StepFrame();
    SaveData stored;
    ASSERT_TRUE(StoredSaveIsWhole(&stored));
    // A time still at MinValue would mean the save was written without the moment of the pause.
    EXPECT_NE(stored.PauseTime, engine::DateTime::MinValue());
}

TEST_F(LocalLobbyTest, QuittingFromTheLobbyWritesTheSave) {
    ASSERT_NO_FATAL_FAILURE(RunToTheLobby());
    engine::Platform::Quit();
    EXPECT_EQ(GetEngine().Run(10), 0);
    // The file is read after the shutdown, when all writing on the way out is over.
    GetEngine().Shutdown();
    SaveData stored;
    ASSERT_TRUE(StoredSaveIsWhole(&stored));
    EXPECT_NE(stored.LeaveTime, engine::DateTime::MinValue());
}

TEST_F(LocalLobbyTest, ClosingTheWindowInTheLobbyWritesTheSave) {
    ASSERT_NO_FATAL_FAILURE(RunToTheLobby());
    // Here the request comes from the window's side, through the backend, instead of from the
    // game's own Quit call.
    Backend().RequestQuit();
    EXPECT_EQ(GetEngine().Run(10), 0);
    GetEngine().Shutdown();
    ASSERT_TRUE(StoredSaveIsWhole());
}

// An empty screen means that the scene is expected to open nothing.
struct SongSceneCase {
    BRIMSceneManager::Scene scene;
    std::optional<std::string> screen;
};

TEST_F(LobbyTest, TheSongScenesOpenTheScreenOfTheirLogicalScene) {
    const SongSceneCase cases[] = {
        {BRIMSceneManager::Scene::Song, "MainUI_ChooseMusic"},
        {BRIMSceneManager::Scene::SongInfo, "MainUI_SongInfo"},
        {BRIMSceneManager::Scene::Result, "MainUI_Total"},
        {BRIMSceneManager::Scene::Store, std::nullopt},
        {BRIMSceneManager::Scene::Edit, std::nullopt},
    };
    for (const SongSceneCase& entry : cases) {
        EXPECT_EQ(Main_Com::ScreenFor(entry.scene), entry.screen);
        // Without this, the line logged by the Song case would still be there and fail the Store
        // and Edit cases, which expect no such line.
        Log().Clear();
        // The logical scene is set before the load because the loaded scene's name comes from a
        // separate lookup, and Main_Com chooses its screen by the logical one.
        BRIMSceneManager::SetNowScene(entry.scene);
        EnterScene(std::string(BRIMSceneManager::LoadedSceneName(entry.scene)));
        if (entry.screen)
            EXPECT_TRUE(Log().Contains(ScreenOpener::UnregisteredLine("Main_Com: screen", *entry.screen)))
                << *entry.screen;
        else
            EXPECT_FALSE(Log().Contains("is not registered"))
                << "nothing opens in " << BRIMSceneManager::SceneName(entry.scene);
    }
}

}  // namespace
