// Off-screen screenshots of the sign-in choice and the account screen with the generated art.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountSetup.h"
#include "account/page/MainUI_Account.h"
#include "account/ui/AccountTemplates.h"
#include "account/ui/PopupUI_AccountLogin.h"
#include "data/credentials/CredentialStore.h"
#include "data/credentials/MemoryCredentialStore.h"
#include "core/localization/LocalizationManager.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/MessageManager.h"
#include "tests/screens/ScreenshotFixture.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace screens_test {
namespace {

class AccountScreenshotTest : public ScreenshotFixture {
protected:
    void SetUp() override {
        ScreenshotFixture::SetUp();
        AccountSetup::RegisterTemplates();
        CredentialStore::Install(std::make_shared<MemoryCredentialStore>());
    }
};

TEST_F(AccountScreenshotTest, TheSignInChoiceShowsItsPanelAndItsButtons) {
    PopupUI_AccountLogin* popup = Popup<PopupUI_AccountLogin>();
    popup->Show(nullptr, nullptr);
    StepSeconds(0.6);
    ASSERT_TRUE(popup->IsShow());
    engine::Image pixels = Capture("account_sign_in");
    const engine::Color32 panel = At(pixels, -440.0f, 260.0f);
    EXPECT_TRUE(Near(panel, PopupLayout::Panel, 20)) << Rgb(panel);
    const engine::Color32 email = At(pixels, 250.0f, 170.0f);
    EXPECT_TRUE(Near(email, PopupLayout::ConfirmColor)) << Rgb(email);
    // Without Sign in with Apple the guest button stands in its row and the panel ends a row higher.
    const engine::Color32 guest = At(pixels, 250.0f, AccountTemplates::LoginApple.y);
    EXPECT_TRUE(Near(guest, {0.38f, 0.42f, 0.62f, 1.0f})) << Rgb(guest);
    const engine::Color32 below = At(pixels, 250.0f, -320.0f);
    EXPECT_FALSE(Near(below, PopupLayout::Panel, 20)) << Rgb(below);
    // The envelope of the e-mail button's icon (generated art).
    const engine::Color32 envelope = At(pixels, -310.0f - 20.0f, 170.0f - 10.0f);
    EXPECT_GT(envelope.r, 200) << Rgb(envelope);
    EXPECT_GT(envelope.g, 180) << Rgb(envelope);
}

TEST_F(AccountScreenshotTest, TheAccountScreenShowsTheBoundEmailRowAndTheActions) {
    SignIn();
    LocalSaveDataSystem::SetEmail("wren@isle.example");
    LocalSaveDataSystem::SetEmailPassword("Tide-Pass-42");
    MainUI_Account* screen = Screen<MainUI_Account>();
    screen->Page->CheckEmailBind();
    screen->Show([] {});
    StepSeconds(0.8);
    ASSERT_TRUE(screen->IsShow());
    engine::Image pixels = Capture("account_screen");
    const engine::Color32 row = At(pixels, -250.0f + 250.0f, -40.0f + 60.0f + 30.0f);
    EXPECT_TRUE(Near(row, ScreenLayout::PanelLight, 20)) << Rgb(row);
    const engine::Color32 signOut = At(pixels, 570.0f + 120.0f, -40.0f + 30.0f);
    EXPECT_TRUE(Near(signOut, ScreenLayout::Shop)) << Rgb(signOut);
    // The green tick of a bound e-mail, off its white stroke.
    const engine::Color32 bound = At(pixels, -250.0f + 190.0f - 12.0f, -40.0f + 60.0f + 12.0f);
    EXPECT_GT(bound.g, 140) << Rgb(bound);
    EXPECT_LT(bound.r, 110) << Rgb(bound);
}

// The notices about the sign-in password kept on the device, in each language: photographed, and every
// label fits its box and reads.
TEST_F(AccountScreenshotTest, ThePasswordNoticesReadInEveryLanguage) {
    engine::FontLibrary::Reset();  // the game's own font, as a player sees it
    const std::pair<int, const char*> languages[] = {{0, "zh-TW"}, {1, "zh-CN"}, {2, "en"}, {3, "ja"}};
    const engine::Rect area{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)};
    for (const auto& [index, code] : languages) {
        LocalizationManager::ChangeLanguage(index);
        for (const char* key : {"PasswordNotStored", "PasswordNotRemoved"}) {
            SCOPED_TRACE(std::string(code) + " " + key);
            MessageManager::NoticeMessage(LocalizationTable::Account, key, {});
            PopupUI_Message* message = nullptr;
            ASSERT_TRUE(StepUntil([&] {
                message = Station().FindPopup<PopupUI_Message>();
                return message != nullptr && message->IsShow();
            }));
            StepSeconds(0.4);
            EXPECT_EQ(message->TextContent->GetText(),
                      LocalizationManager::GetTranslation(LocalizationTable::Account, key));
            Capture(std::string("account_") + key + "_" + code);
            EXPECT_EQ(ShownLayoutCheck::FaultsUnder(message->GetGameObject(), "PopupUI_Message", area),
                      std::vector<std::string>{});
            message->EscapeDo();
            ASSERT_TRUE(StepUntil([&] { return message->IsHide(); }));
        }
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

}  // namespace
}  // namespace screens_test
