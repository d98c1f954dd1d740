/*
 * Reports write failures to StoreHealth and checks how SaveFailureNotice passes them on to the
 * player as a message popup. The notice must be installed before the failure is reported, and
 * frames must pass before the popup is looked for. One fixture starts with the UI in place; the
 * other leaves the root to the test, so a failure can come first.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "engine/storage/StoreHealth.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "tests/ui/popups/RecordingAssetSource.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupsSetup.h"
#include "widgets/notices/SaveFailureNotice.h"

namespace {

using popups_test::PopupsFixture;

class SaveFailureNoticeTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        SaveFailureNotice::Install();
    }
    PopupUI_Message* Message() { return Station().FindPopup<PopupUI_Message>(); }
    bool MessageShown() { return Station().IsPopupShow<PopupUI_Message>(); }
    // The waits give the popup time to open before the press and to close after it, so
    // MessageShown can be checked straight away.
    void CloseByPlayer() {
        StepSeconds(0.2);
        Message()->ButtonX->Press();
        StepSeconds(0.5);
    }
};

TEST_F(SaveFailureNoticeTest, ThePlayerIsToldOnceWhyProgressCannotBeSaved) {
    engine::StoreHealth::ReportFailed("/data/brim/BRIM_Save.json", "cannot create …: No space left on device",
                                      ENOSPC);
    StepFrames(3);
    ASSERT_TRUE(MessageShown());
    EXPECT_TRUE(SaveFailureNotice::Told());
    EXPECT_EQ(Message()->TextTitle->GetText(), Text("UI", "Notice"));
    // The body names the folder of the failing file, not the file itself, and the reason:
    // BRIM_Save.json in /data/brim is told as "/data/brim".
    const std::string body = LocalizationManager::GetTranslation(
        std::string_view("UI"), SaveFailureNotice::BodyKey, {"/data/brim", "No space left on device"});
    EXPECT_EQ(Message()->TextContent->GetText(), body);
    EXPECT_NE(body.find("/data/brim"), std::string::npos);
    CloseByPlayer();
    ASSERT_FALSE(MessageShown());

    // The stores go on failing (and trying): the player is not told again in this run.
    engine::StoreHealth::ReportFailed("/data/brim/Preferences.json", "cannot create", EROFS);
    // A write that works in between does not re-arm the notice; the failure after it stays silent
    // too.
    engine::StoreHealth::ReportWritten("/data/brim/BRIM_Save.json");
    engine::StoreHealth::ReportFailed("/data/brim/BRIM_Save.json", "cannot create", EROFS);
    StepFrames(3);
    EXPECT_FALSE(MessageShown());
}

// The first preference writes come before the first scene builds the UI root.
class SaveFailureNoticeBeforeTheUiTest : public UiRootFixture {
protected:
    // Prepares assets, language and templates but does not call BuildRoot, which the test does
    // once the failure has been reported.
    void SetUp() override {
        UiRootFixture::SetUp();
        ResourceStation::SetSource(std::make_unique<popups_test::RecordingAssetSource>());
        LocalizationManager::LanguageSet(SystemLanguage::English);
        StringTables::Select(StringTables::FallbackIndex);
        PopupsSetup::RegisterTemplates();
    }
};

TEST_F(SaveFailureNoticeBeforeTheUiTest, AFailureBeforeTheUiExistsIsToldOnceItDoes) {
    SaveFailureNotice::Install();
    engine::StoreHealth::ReportFailed("/data/brim/Preferences.json", "cannot create", EROFS);
    StepFrames(3);
    // Told is already true with no root to show a popup on, so it does not prove that the player
    // has seen the message.
    EXPECT_TRUE(SaveFailureNotice::Told());
    BuildRoot();
    StepFrames(3);
    PopupUI_Message* message = Station().FindPopup<PopupUI_Message>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(Station().IsPopupShow<PopupUI_Message>());
    // The reported text was just "cannot create"; this wording comes from the error code EROFS.
    EXPECT_NE(message->TextContent->GetText().find("Read-only file system"), std::string::npos);
}

// A report of success alone must neither open the message nor mark it as told.
TEST_F(SaveFailureNoticeTest, NothingIsToldWhileEveryWriteWorks) {
    engine::StoreHealth::ReportWritten("/data/brim/BRIM_Save.json");
    StepFrames(3);
    EXPECT_FALSE(SaveFailureNotice::Told());
    EXPECT_FALSE(MessageShown());
}

}  // namespace
