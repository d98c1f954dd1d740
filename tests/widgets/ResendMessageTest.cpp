/*
 * Opens the redelivery message in four languages in turn and compares its title and body with the
 * localized texts.
 */
#include <gtest/gtest.h>

#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/MessageManager.h"

namespace {

class ResendMessageTest : public popups_test::PopupsFixture {};

TEST_F(ResendMessageTest, TheRedeliveryMessageCompletesOnceShownInEveryLanguage) {
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese,
                                    SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified}) {
        LocalizationManager::LanguageSet(language);
        StringTables::Select(StringTables::IndexOf(language));
        auto task = MessageManager::Error_IAP_ResendEnd();
        // The task ends while the message is still up, so the wait needs no press on its button.
        Await(task);
        auto* message = Station().FindPopup<PopupUI_Message>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->IsShowOrWait());
        EXPECT_EQ(message->TextTitle->GetText(), Text("UI", "MessageTitle"));
        EXPECT_EQ(message->TextContent->GetText(), Text("UI", "IAP_ResendEnd"));
        // Without this check, two lookups that both fell back to the key would pass as equal.
        EXPECT_NE(message->TextContent->GetText(), "IAP_ResendEnd") << "the entry exists";
        StepSeconds(0.2);
        // Closes this language's message before the next pass opens its own.
        message->ButtonX->Press();
        StepSeconds(0.2);
    }
}

}  // namespace
