/*
 * Sends failure codes through the registered handler and checks the message the player sees. The
 * general and the purchase failures go through separate calls, since the same code can mean
 * different messages: code 0 is a poor connection in one and a failed purchase in the other. The
 * give-up continuation may run only after the message is closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/LocalizationManager.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {
namespace {

// The screens' failure handling is the server layer's strategies: every code shows its message, and
// closing it runs the continuation.
class ApiFailureStrategiesTest : public ScreensFixture {
protected:
    // Finding a popup is not enough, as one that was closed earlier can still be found. One that
    // is neither shown nor about to be shown counts as none.
    PopupUI_Message* Message() {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message : nullptr;
    }
    // Looks the expected text up by key, so the test does not depend on the wording or the current
    // language.
    static std::string Text(const std::string& table, const std::string& key) {
        return LocalizationManager::GetTranslation(std::string_view(table), std::string_view(key));
    }
};

TEST_F(ApiFailureStrategiesTest, EachCodeShowsItsMessageAndClosingItGivesUp) {
    struct Case {
        bool purchase;
        int code;
        std::string table;
        std::string key;
    };
    // Codes 0 and 7 have no message of their own and fall back to the poor connection text.
    const Case cases[] = {
        {false, 409, "Account", "ConflictRequest"}, {false, 1101, "UI", "Error_AchievementError"},
        {false, 1102, "UI", "Error_MusicCoinFull"}, {false, 0, "Account", "PoorConnection"},
        {false, 7, "Account", "PoorConnection"},    {true, 100, "UI", "Error_PurchaseFail"},
        {true, 101, "UI", "Error_GemNotEnough"},    {true, 104, "UI", "Error_MoonstoneNotEnough"},
        {true, 0, "UI", "Error_PurchaseFail"},
    };
    for (const Case& c : cases) {
        int repeats = 0;
        int givenUp = 0;
        // The callbacks hold references to this pass's counters, so the message has to be closed
        // before the pass ends.
        auto repeat = [&repeats] { ++repeats; };
        auto giveUp = [&givenUp] { ++givenUp; };
        if (c.purchase)
            ScreenWidgetServices::Failures()->DoError_IAP(c.code, "refused", repeat, giveUp);
        else
            ScreenWidgetServices::Failures()->DoError(c.code, "refused", repeat, giveUp);
        StepSeconds(0.3);
        PopupUI_Message* message = Message();
        ASSERT_NE(message, nullptr) << c.code;
        EXPECT_EQ(message->TextContent->GetText(), Text(c.table, c.key)) << c.code;
        EXPECT_EQ(givenUp, 0) << "the continuation waits for the player";
        message->ClickX();
        StepSeconds(0.4);
        EXPECT_EQ(givenUp, 1) << c.code;
        // Closing the message means giving up and must not send the request again.
        EXPECT_EQ(repeats, 0);
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, std::to_string(c.code))) << "logged first";
    }
}

}  // namespace
}  // namespace screens_test
