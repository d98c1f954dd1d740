// The localisation test popup: Z and X switch its string between the two test entries, and a language
// change announces the entry's text in the new language.
#include <gtest/gtest.h>

#include "core/localization/LocalizationManager.h"
#include "engine/core/KeyCode.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/dev/DevToolsSetup.h"
#include "tools/dev/loctest/PopupUI_Test.h"

namespace {

class LocalizationTestPopupTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        DevToolsSetup::Register();
    }
};

TEST_F(LocalizationTestPopupTest, ZAndXSwitchTheEntryAndALanguageChangeIsAnnounced) {
    PopupUI_Test* popup = Popup<PopupUI_Test>();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    StepSeconds(0.3);
    EXPECT_EQ(popup->TextTest->GetText(), "Test one");
    PressKey(engine::KeyCode::X);
    StepFrames(2);
    EXPECT_EQ(popup->LocalizedString.Entry(), "Test2");
    EXPECT_EQ(popup->TextTest->GetText(), "Test two");
    LocalizationManager::ChangeLanguage(0);
    StepFrame();
    EXPECT_NE(popup->TextTest->GetText(), "Test two");
    EXPECT_EQ(popup->TextTest->GetText(), LocalizationManager::GetTranslation("LocalizationData", "Test2"));
    PressKey(engine::KeyCode::Z);
    StepFrames(2);
    EXPECT_EQ(popup->LocalizedString.Entry(), "Test1");
}

}  // namespace
