// A failure of the player rules reaches the server layer's handlers: a time-out offers the repeat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/services/PlayerServices.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "player/setup/PlayerPopupBindings.h"

namespace {

// Puts the player's popup bindings over the popup fixture, so DoError opens windows that the test
// can find and press. The base is set up first and torn down last, with the slots emptied in
// between.
class PlayerFailureTest : public popups_test::PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        PlayerServices::EmptySlots();
        PlayerServices::SetPopups(std::make_shared<PlayerPopupsWithLevelUp>());
    }
    void TearDown() override {
        PlayerServices::EmptySlots();
        PopupsFixture::TearDown();
    }
};

TEST_F(PlayerFailureTest, ATimeOutOffersTheRepeatAndOtherCodesTheirNotice) {
    struct Case {
        int code;
        bool confirm;
        const char* ran;
    };
    // Code 408 opens the options window, where confirm runs the repeat and cancel the
    // continuation. Code 0 opens the plain message, whose close button runs the continuation, so
    // the repeat is never offered there.
    for (const Case& example :
         {Case{408, true, "repeat"}, Case{408, false, "continuation"}, Case{0, false, "continuation"}}) {
        SCOPED_TRACE(std::to_string(example.code) + (example.confirm ? " confirm" : " close"));
        std::vector<std::string> ran;
        PlayerServices::Popups()->DoError(
            example.code, "why it failed", [&] { ran.push_back("repeat"); },
            [&] { ran.push_back("continuation"); });
        // Gives the window time to open before it is looked up and pressed.
        StepSeconds(0.3);
        EXPECT_TRUE(ran.empty()) << "nothing runs before the player answers";
        if (example.code == 408) {
            auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->IsShowOrWait());
            if (example.confirm)
                window->ButtonConfirm->Press();
            else
                window->ButtonCancel->Press();
        } else {
            auto* message = Station().FindPopup<PopupUI_Message>();
            ASSERT_NE(message, nullptr);
            ASSERT_TRUE(message->IsShowOrWait());
            message->ButtonX->Press();
        }
        StepSeconds(0.4);
        // Compares the whole list, so a second run of the same action, or both actions running,
        // fails too.
        EXPECT_EQ(ran, std::vector<std::string>{example.ran});
    }
}

}  // namespace
