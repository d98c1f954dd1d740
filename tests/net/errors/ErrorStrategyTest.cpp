// The failure handlers, each with the message it shows and what runs once the player closed it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/TaskCombinators.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "player/api/PlayerFailCodes.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/services/UiServices.h"
#include "widgets/WidgetsSetup.h"

namespace {

using popups_test::PopupsFixture;

// How the player answers. Close presses Cancel in the options window and X in the message popup,
// and BackKey calls EscapeDo on either. Confirm has a meaning of its own only in the options
// window; with a message popup it would press X like Close.
enum class Player { Close, Confirm, BackKey };

// One failure and what must follow from it: the popup, its texts, the player's answer and the
// action that answer runs.
struct StrategyCase {
    int code;
    // Only labels the trace of a failed check; the type of the handler that was picked is not
    // compared with it.
    const char* handler;
    bool choice;  // the options window; the message popup otherwise
    // Looked up in the "UI" table, whichever table the content comes from.
    const char* titleKey;
    const char* table;
    const char* key;
    Player player;
    // What ran: "api", "callback" or "".
    const char* ran;
};

// Runs one case against whichever family of handlers the given Dispatch picks from, so the game's
// and the purchases' tables share the same checks.
class ErrorStrategyTest : public PopupsFixture {
protected:
    using Dispatch = std::function<void(int code, const std::string& message, std::function<void()> api,
                                        std::function<void()> callback)>;

    // Dispatches the failure, checks the log and the popup, answers as the player and compares
    // what ran. Without `withApi` the handler gets an empty function as the call to repeat. A
    // failed ASSERT leaves only this call, so a loop over cases goes on with its next row.
    void Check(const StrategyCase& example, const Dispatch& dispatch, bool withApi = true) {
        SCOPED_TRACE(std::to_string(example.code) + " " + example.handler);
        // Both actions write here by reference, so they have to run before this method returns.
        std::vector<std::string> ran;
        // Neighbouring rows can share a code, as the 408 rows do, and the entries of the previous
        // row would satisfy the log checks of this one.
        Log().Clear();
        dispatch(example.code, "why it failed",
                 withApi ? std::function<void()>([&] { ran.push_back("api"); }) : std::function<void()>(),
                 [&] { ran.push_back("callback"); });
        // Checked before any time is stepped: the handler has to log within DoError itself, not
        // when its popup opens.
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, std::to_string(example.code)));
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "why it failed"));
        // Gives the popup time to open, and an action that wrongly doesn't wait for the answer
        // time to run.
        StepSeconds(0.3);
        EXPECT_TRUE(ran.empty()) << "nothing runs before the player answers";
        if (example.choice) {
            auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->IsShowOrWait());
            EXPECT_EQ(window->TextTitle->GetText(), Text("UI", example.titleKey));
            EXPECT_EQ(window->TextContent->GetText(), Text(example.table, example.key));
            if (example.player == Player::Confirm)
                window->ButtonConfirm->Press();
            else if (example.player == Player::BackKey)
                window->EscapeDo();
            else
                window->ButtonCancel->Press();
        } else {
            // The lookup can give null, and a popup that exists may be hidden, so both are
            // asserted before its texts are read.
            auto* message = Station().FindPopup<PopupUI_Message>();
            ASSERT_NE(message, nullptr);
            ASSERT_TRUE(message->IsShowOrWait());
            EXPECT_EQ(message->TextTitle->GetText(), Text("UI", example.titleKey));
            EXPECT_EQ(message->TextContent->GetText(), Text(example.table, example.key));
            // If a lookup gave back the key for a missing entry, both sides of the comparison
            // above would be that key and agree; this line tells the two apart.
            EXPECT_NE(message->TextContent->GetText(), example.key) << "the entry exists";
            if (example.player == Player::BackKey)
                message->EscapeDo();
            else
                message->ButtonX->Press();
        }
        // Time for the popup to close and its action to run, before the next row looks for the
        // same popup.
        StepSeconds(0.4);
        // The whole list is compared, so an action that runs twice, or both actions running, fails
        // as well: {"api", "callback"} is not {"callback"}.
        const std::vector<std::string> expected = std::string(example.ran).empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{example.ran};
        EXPECT_EQ(ran, expected);
    }
};

TEST_F(ErrorStrategyTest, EachGameFailureShowsItsMessageAndRunsItsActionOnceClosed) {
    // The three 408 rows differ only in the answer: Confirm repeats the call, while Cancel and the
    // back key go on with the callback. 1201, 1202 and 1204 share the refusal message, 1205 has
    // its own, and 1200 gets the default one, as 0 and 500 do.
    const std::vector<StrategyCase> cases = {
        {408, "TimeOut", true, "MessageTitle", "Account", "DataTransmissionFailed", Player::Confirm, "api"},
        {408, "TimeOut", true, "MessageTitle", "Account", "DataTransmissionFailed", Player::Close,
         "callback"},
        {408, "TimeOut", true, "MessageTitle", "Account", "DataTransmissionFailed", Player::BackKey,
         "callback"},
        {409, "Conflict", false, "MessageTitle", "Account", "ConflictRequest", Player::Close, "callback"},
        {1001, "CodeUsed", false, "Notice", "GameSettings", "CodeUsed", Player::Close, "callback"},
        {1002, "InvalidRewardCode", false, "Notice", "GameSettings", "InvalidRewardCode", Player::Close,
         "callback"},
        {1101, "AchievementError", false, "Notice", "UI", "Error_AchievementError", Player::BackKey,
         "callback"},
        {1102, "MusicCoinFull", false, "Notice", "UI", "Error_MusicCoinFull", Player::Close, "callback"},
        {1205, "DeviceClock", false, "Notice", "UI", "Error_DeviceClock", Player::BackKey, "callback"},
        {1201, "Refused", false, "Notice", "UI", "Error_ServerRefused", Player::Close, "callback"},
        {1202, "Refused", false, "Notice", "UI", "Error_ServerRefused", Player::BackKey, "callback"},
        {1204, "Refused", false, "Notice", "UI", "Error_ServerRefused", Player::Close, "callback"},
        {ServerAPIResult::UnreadableReplyCode, "UnreadableReply", false, "Notice", "UI",
         "Error_UnreadableReply", Player::Close, "callback"},
        {1200, "Default", false, "MessageTitle", "Account", "PoorConnection", Player::Close, "callback"},
        {0, "Default", false, "MessageTitle", "Account", "PoorConnection", Player::Close, "callback"},
        {500, "Default", false, "MessageTitle", "Account", "PoorConnection", Player::Close, "callback"},
    };
    for (const StrategyCase& example : cases) {
        Check(example, [](int code, const std::string& message, auto api, auto callback) {
            // The code is passed twice: once to pick the handler and once for the handler to log.
            IAPIErrorStrategy::GetAPIErrorStrategy(code)->DoError(code, message, std::move(api),
                                                                  std::move(callback));
        });
    }
}

// A second failure while the conflict message is open waits behind it: the conflict's leave still runs
// when its message closes, and the second failure's continuation when its own does.
TEST_F(ErrorStrategyTest, TheConflictsLeaveRunsThoughAnotherFailureArrivesBeforeItCloses) {
    std::vector<std::string> ran;
    IAPIErrorStrategy::GetAPIErrorStrategy(409)->DoError(409, "conflict", nullptr,
                                                         [&] { ran.push_back("leave"); });
    // Lets the conflict message open first, so that the second failure meets an open popup.
    StepSeconds(0.3);
    IAPIErrorStrategy::GetAPIErrorStrategy(0)->DoError(0, "no route", nullptr,
                                                       [&] { ran.push_back("other"); });
    // Time in which the second failure could replace the text or drop the first action, which the
    // next checks rule out.
    StepSeconds(0.3);
    auto* message = Station().FindPopup<PopupUI_Message>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TextContent->GetText(), Text("Account", "ConflictRequest"));
    message->ButtonX->Press();
    // Checked with no step in between: the action runs within the press itself.
    EXPECT_EQ(ran, std::vector<std::string>{"leave"});
    // The waiting message then opens in the same popup object, which is why `message` is used
    // again without another lookup.
    StepSeconds(0.3);
    EXPECT_EQ(message->TextContent->GetText(), Text("Account", "PoorConnection"));
    message->ButtonX->Press();
    StepSeconds(0.4);
    EXPECT_EQ(ran, (std::vector<std::string>{"leave", "other"}));
    // With nothing left waiting, the popup stays hidden.
    EXPECT_TRUE(message->IsHide());
}

// Confirm asks for a repeat, but with no call to repeat the handler falls back to the callback, so
// the caller is never left without an answer.
TEST_F(ErrorStrategyTest, TryingAgainWithoutARepeatRunsTheContinuation) {
    // Equal to the first 408 row of the table above but for the expected action, "callback" in
    // place of "api".
    const StrategyCase example{
        408,       "TimeOut", true, "MessageTitle", "Account", "DataTransmissionFailed", Player::Confirm,
        "callback"};
    Check(
        example,
        [](int code, const std::string& message, auto api, auto callback) {
            IAPIErrorStrategy::GetAPIErrorStrategy(code)->DoError(code, message, std::move(api),
                                                                  std::move(callback));
        },
        false);
}

TEST_F(ErrorStrategyTest, EachPurchaseFailureShowsItsMessageAndRunsItsActionOnceClosed) {
    // Codes without a handler of their own, here 0 and 7, show the purchase failure and not the
    // poor connection message of the game's handlers; 408 and 409 behave as they do there. 102 and
    // 103 are left out because they open no popup, and the next test covers them.
    const std::vector<StrategyCase> cases = {
        {100, "IAPError", false, "MessageTitle", "UI", "Error_PurchaseFail", Player::Close, "callback"},
        {101, "GemNotEnough", false, "MessageTitle", "UI", "Error_GemNotEnough", Player::Close, "callback"},
        {104, "MoonstoneNotEnough", false, "MessageTitle", "UI", "Error_MoonstoneNotEnough", Player::Close,
         "callback"},
        {408, "TimeOut", true, "MessageTitle", "Account", "DataTransmissionFailed", Player::Confirm, "api"},
        {408, "TimeOut", true, "MessageTitle", "Account", "DataTransmissionFailed", Player::Close,
         "callback"},
        {409, "Conflict", false, "MessageTitle", "Account", "ConflictRequest", Player::Close, "callback"},
        {0, "Default", false, "MessageTitle", "UI", "Error_PurchaseFail", Player::Close, "callback"},
        {7, "Default", false, "MessageTitle", "UI", "Error_PurchaseFail", Player::Close, "callback"},
    };
    for (const StrategyCase& example : cases) {
        Check(example, [](int code, const std::string& message, auto api, auto callback) {
            IAPIErrorStrategy_IAP::GetAPIErrorStrategy_IAP(code)->DoError(code, message, std::move(api),
                                                                          std::move(callback));
        });
    }
}

// Short music coins and money have the item-shortage popup of the payment check: their handlers log
// and go on at once, with no message on top of it.
TEST_F(ErrorStrategyTest, ShortMusicCoinsAndMoneyShowNoMessage) {
    // Check can't serve here, since it requires a popup and an answer before anything runs.
    for (const int code : {102, 103}) {
        SCOPED_TRACE(code);
        int ran = 0;
        Log().Clear();
        IAPIErrorStrategy_IAP::GetAPIErrorStrategy_IAP(code)->DoError(code, "why it failed", nullptr,
                                                                      [&ran] { ++ran; });
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, std::to_string(code)));
        // A message that opened late would be up by now.
        StepSeconds(0.3);
        auto* message = Station().FindPopup<PopupUI_Message>();
        // Null when no message popup was found; one that is there but hidden passes too.
        EXPECT_FALSE(message != nullptr && message->IsShowOrWait());
        // A count, so that going on twice fails as well as not going on.
        EXPECT_EQ(ran, 1);
    }
}

// The handlers show their messages through the slot the widgets fill: what fills it is what shows.
class RecordingErrorMessages final : public IMessageCatalogue {
public:
    // Answers at once with choice 1, which the timeout handlers take as trying again: the test
    // below expects "api" for 408.
    void DataTransmissionFailed(std::function<void(int)> onChoice) override {
        shown.push_back("DataTransmissionFailed");
        onChoice(1);
    }
    void ConflictRequest(Action onClose) override {
        shown.push_back("ConflictRequest");
        onClose();
    }
    // The callback runs before the finished task is returned, so nothing is left pending and the
    // test needs no time steps to see the result.
    engine::Task<void> PoorConnection(Action onClose) override {
        shown.push_back("PoorConnection");
        onClose();
        return engine::CompletedTask();
    }
    // Records the code with the name, so a handler that came this way would show up as an
    // unexpected entry in the list.
    engine::Task<void> CallFailed(int failCode, Action onClose) override {
        shown.push_back("CallFailed " + std::to_string(failCode));
        onClose();
        return engine::CompletedTask();
    }
    // Only records: the action is dropped, so a handler that used this message would also leave
    // its callback missing from `ran`.
    void GameUpdateInfo(Action) override { shown.push_back("GameUpdateInfo"); }
    void Notice(const std::string& table, const std::string& key, Action onClose) override {
        // Table and key are joined into one entry, such as "GameSettings/CodeUsed".
        shown.push_back(table + "/" + key);
        onClose();
    }
    // In the order of the calls, which the test compares as a whole.
    std::vector<std::string> shown;
};

TEST_F(ErrorStrategyTest, TheHandlersShowTheirMessagesThroughTheMessagesSlot) {
    // The test keeps its own share, so it can read the record after handing the catalogue to the
    // slot.
    auto messages = std::make_shared<RecordingErrorMessages>();
    // Has to come before the first DoError, which would otherwise show its message through the
    // widgets' catalogue.
    UiServices::SetMessages(messages);
    std::vector<std::string> ran;
    // Named functions passed as copies, so both loops can hand them out again for each code.
    auto api = [&ran] { ran.push_back("api"); };
    auto callback = [&ran] { ran.push_back("callback"); };
    // Seven codes that lead to seven different messages, with 1202 standing for the shared refusal
    // and 0 for the default.
    for (const int code : {408, 409, 1001, 1205, 1202, ServerAPIResult::UnreadableReplyCode, 0})
        IAPIErrorStrategy::GetAPIErrorStrategy(code)->DoError(code, "why", api, callback);
    // The purchase handlers use the same slot for the timeout and the conflict.
    for (const int code : {408, 409})
        IAPIErrorStrategy_IAP::GetAPIErrorStrategy_IAP(code)->DoError(code, "why", api, callback);
    EXPECT_EQ(messages->shown,
              (std::vector<std::string>{"DataTransmissionFailed", "ConflictRequest", "GameSettings/CodeUsed",
                                        "UI/Error_DeviceClock", "UI/Error_ServerRefused",
                                        "UI/Error_UnreadableReply", "PoorConnection",
                                        "DataTransmissionFailed", "ConflictRequest"}));
    // One action for each of the nine messages, in the same order: the two timeouts, first and
    // eighth, repeat the call and the other seven go on.
    EXPECT_EQ(ran, (std::vector<std::string>{"api", "callback", "callback", "callback", "callback",
                                             "callback", "callback", "api", "callback"}));
    // Nothing may reach the real popups, neither at once nor a moment later.
    StepSeconds(0.3);
    auto* message = Station().FindPopup<PopupUI_Message>();
    EXPECT_FALSE(message != nullptr && message->IsShowOrWait());
    auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
    EXPECT_FALSE(window != nullptr && window->IsShowOrWait());
}

// Every code with which the rules refuse is shown as the server's refusal.
TEST(RuleRefusalCodesTest, TheRulesCodesLieInTheRefusalsRange) {
    // The list is kept by hand: a new code of the rules is covered only once it is added here.
    for (const int code : {PlayerFailCodes::NotEnough, PlayerFailCodes::NotAllowed,
                           PlayerFailCodes::EquipageWorn, PlayerFailCodes::NotFound}) {
        // Both ends belong to the range.
        EXPECT_GE(code, ServerAPIResult::FirstRuleRefusalCode);
        EXPECT_LE(code, ServerAPIResult::LastRuleRefusalCode);
    }
}

TEST(IAPFailResultTest, APaymentRefusalGivesTheCodeAndItsText) {
    // The last row is a code with no text of its own: 0 gets the text of 100.
    const std::vector<std::pair<int, const char*>> cases = {
        {100, "IAP Fail"},         {101, "Gem Not Enough"},       {102, "Music Coin Not Enough"},
        {103, "Money Not Enough"}, {104, "Moonstone Not Enough"}, {0, "IAP Fail"}};
    for (const auto& [code, text] : cases) {
        const ServerAPIResult result = IAPIErrorStrategy_IAP::ServerApiResult_IAPFail(code);
        EXPECT_FALSE(result.IsSuccess);
        // The code comes back as given, so 0 stays 0 even though its text is that of 100.
        EXPECT_EQ(result.FailCode, code);
        EXPECT_EQ(result.FailMessage, text);
    }
}

}  // namespace
