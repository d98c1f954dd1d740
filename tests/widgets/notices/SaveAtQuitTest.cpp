// The save at quit: written while the game still shows; when it cannot be, the player is told why and
// tries again or quits without it.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "engine/base/Platform.h"
#include "engine/storage/StoreHealth.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/app/AppStateManager.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/services/UiServices.h"
#include "widgets/MessageManager.h"
#include "widgets/notices/SaveAtQuit.h"
#include "widgets/notices/SaveFailureNotice.h"

namespace {

using popups_test::PopupsFixture;

constexpr const char* SaveFile = "/data/brim/BRIM_Save.json";

// The profile's save: each leave written or refused as `full` says, through the stores' health.
class SaveOnADisk final : public IFlowProfile {
public:
    engine::DateTime PauseTime() const override { return {}; }
    void SavePause(engine::DateTime) override {}
    void SaveLeave(engine::DateTime) override {
        ++writes;
        if (full)
            engine::StoreHealth::ReportFailed(SaveFile, "cannot create: No space left on device", ENOSPC);
        else
            engine::StoreHealth::ReportWritten(SaveFile);
    }
    std::string NickName() const override { return {}; }
    void SaveNickName(const std::string&) override {}
    bool IsReachable() const override { return false; }
    bool CanUpload() const override { return false; }
    engine::Task<bool> MainProgressNextLobby(std::function<void(bool)>) override { co_return false; }
    void SyncActivityTaskTable() override {}

    bool full = false;
    int writes = 0;
};

class SaveAtQuitTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        SaveFailureNotice::Install();
        UiServices::SetProfile(disk);
        AppStateManager::Instance().Init();
    }
    void TearDown() override {
        engine::Platform::ClearQuit();
        PopupsFixture::TearDown();
    }
    PopupUI_OptionsWindow* Asked() {
        StepSeconds(0.5);
        auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
        return window != nullptr && window->IsShow() ? window : nullptr;
    }
    static std::string Caption(const engine::ObjRef<engine::ui::Button>& button) {
        return button->GetGameObject().FindChild("Text")->GetComponent<engine::ui::Text>()->GetText();
    }
    // The player's choice, then the quit it asks for again, as the frame loop hears it.
    bool Choose(const engine::ObjRef<engine::ui::Button>& button) {
        button->Press();
        StepSeconds(0.5);
        const bool asked = engine::Platform::QuitRequested();
        engine::Platform::ClearQuit();
        return asked;
    }

    std::shared_ptr<SaveOnADisk> disk = std::make_shared<SaveOnADisk>();
};

TEST_F(SaveAtQuitTest, ASaveWrittenOnTheWayOutEndsTheGameAtOnceAndIsNotWrittenAgain) {
    EXPECT_TRUE(SaveAtQuit::MayQuit());
    EXPECT_EQ(disk->writes, 1);
    EXPECT_EQ(Asked(), nullptr);
    GetEngine().Shutdown();
    EXPECT_EQ(disk->writes, 1) << "the quit notification writes nothing more";
}

TEST_F(SaveAtQuitTest, ASaveThatCannotBeWrittenIsToldAndTriedAgainUntilItIsWritten) {
    disk->full = true;
    EXPECT_FALSE(SaveAtQuit::MayQuit()) << "the game stays while the player is asked";
    PopupUI_OptionsWindow* window = Asked();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SaveAtQuit::Asking());
    EXPECT_EQ(window->TextTitle->GetText(), Text("UI", "Notice"));
    const std::string body = LocalizationManager::GetTranslation(std::string_view("UI"), SaveAtQuit::BodyKey,
                                                                 {"/data/brim", "No space left on device"});
    EXPECT_EQ(window->TextContent->GetText(), body);
    EXPECT_EQ(Caption(window->ButtonConfirm), Text("UI", SaveAtQuit::TryAgainKey));
    EXPECT_EQ(Caption(window->ButtonCancel), Text("UI", SaveAtQuit::QuitAnywayKey));
    EXPECT_FALSE(Station().IsPopupShow<PopupUI_Message>()) << "one notice, the quit's";

    // Tried again while the folder is still full: asked again.
    ASSERT_TRUE(Choose(window->ButtonConfirm));
    EXPECT_FALSE(SaveAtQuit::MayQuit());
    EXPECT_EQ(disk->writes, 2);
    window = Asked();
    ASSERT_NE(window, nullptr);

    // Space freed: the next try writes it and the game ends.
    disk->full = false;
    ASSERT_TRUE(Choose(window->ButtonConfirm));
    EXPECT_TRUE(SaveAtQuit::MayQuit());
    EXPECT_EQ(disk->writes, 3);
    EXPECT_FALSE(engine::StoreHealth::AnyFailing());
    GetEngine().Shutdown();
    EXPECT_EQ(disk->writes, 3);
}

// Quitting anyway (its button, or the window's close or the back key) ends the game; the quit
// notification tries the save once more, and the run ends as one whose progress was not saved.
class SaveAtQuitAnywayTest : public SaveAtQuitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveAtQuitAnywayTest, QuittingAnywayEndsTheGameAndTheQuitNotificationTriesOnceMore) {
    disk->full = true;
    ASSERT_FALSE(SaveAtQuit::MayQuit());
    PopupUI_OptionsWindow* window = Asked();
    ASSERT_NE(window, nullptr);
    const std::string way = GetParam();
    if (way == "button")
        window->ButtonCancel->Press();
    else if (way == "close")
        window->ButtonX->Press();
    else
        window->EscapeDo();
    StepSeconds(0.5);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    engine::Platform::ClearQuit();
    EXPECT_TRUE(SaveAtQuit::MayQuit());
    EXPECT_EQ(disk->writes, 1);
    GetEngine().Shutdown();
    EXPECT_EQ(disk->writes, 2);
    EXPECT_TRUE(engine::StoreHealth::AnyFailing());
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveAtQuitAnywayTest, ::testing::Values("button", "close", "back"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(SaveAtQuitTest, AQuitAskedForAgainWhileThePlayerIsAskedEndsTheGame) {
    disk->full = true;
    ASSERT_FALSE(SaveAtQuit::MayQuit());
    ASSERT_NE(Asked(), nullptr);
    EXPECT_TRUE(SaveAtQuit::MayQuit()) << "the window closed again, or another signal";
}

// Before the lobby made the application-state handler there is no player's save to write.
TEST_F(SaveAtQuitTest, WithoutAPlayersSaveTheGameEndsAtOnce) {
    AppStateManager::SetInstance(nullptr);
    disk->full = true;
    EXPECT_TRUE(SaveAtQuit::MayQuit());
    EXPECT_EQ(disk->writes, 0);
}

// The window's other showings keep their own captions.
TEST_F(SaveAtQuitTest, TheWindowsPlainConfirmationKeepsItsCaptions) {
    disk->full = true;
    ASSERT_FALSE(SaveAtQuit::MayQuit());
    PopupUI_OptionsWindow* window = Asked();
    ASSERT_NE(window, nullptr);
    window->ButtonCancel->Press();
    StepSeconds(0.5);
    MessageManager::Error_DataTransmissionFailed(nullptr).Forget();
    window = Asked();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Caption(window->ButtonConfirm), Text("UI", "Confirm"));
    EXPECT_EQ(Caption(window->ButtonCancel), Text("UI", "Cancel"));
}

}  // namespace
