/*
 * Maps the failure code of a game operation to a handler, which logs the failure and opens its
 * message through UiServices. The factory tries the exact codes first and falls back to the test
 * for rule refusals, then to the connection message. The caller's continuation is moved into the
 * message call, so it belongs to the message from then on. Only the time-out handler makes use of
 * the repeat action.
 */
#include "net/errors/IAPIErrorStrategy.h"

#include <utility>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Log.h"
#include "ui/services/UiServices.h"

// Never returns null, so the caller can use the result directly; the caller owns the handler. The
// named constants are case labels, so each must stay a compile-time value different from the other
// codes, or the switch will not compile.
std::unique_ptr<IAPIErrorStrategy> IAPIErrorStrategy::GetAPIErrorStrategy(int failCode) {
    switch (failCode) {
        case 408:
            return std::make_unique<APIErrorStrategy_TimeOut>();
        case 409:
            return std::make_unique<APIErrorStrategy_Conflict>();
        case 1001:
            return std::make_unique<APIErrorStrategy_CodeUsed>();
        case 1002:
            return std::make_unique<APIErrorStrategy_InvalidRewardCode>();
        case 1101:
            return std::make_unique<APIErrorStrategy_AchievementError>();
        case 1102:
            return std::make_unique<APIErrorStrategy_MusicCoinFull>();
        case DeviceClockCode:
            return std::make_unique<APIErrorStrategy_DeviceClock>();
        case ServerAPIResult::UnreadableReplyCode:
            return std::make_unique<APIErrorStrategy_UnreadableReply>();
        default:
            // Reached only by codes without a case of their own: 1001 gets its own notice whatever
            // IsRuleRefusal would say about it.
            if (ServerAPIResult::IsRuleRefusal(failCode))
                return std::make_unique<APIErrorStrategy_Refused>();
            return std::make_unique<APIErrorStrategy_Default>();
    }
}

// Both lines go out at error level, and an empty message still produces its line.
void IAPIErrorStrategy::LogFailure(int failCode, const std::string& failMessage) {
    engine::Log::Error(std::to_string(failCode));
    engine::Log::Error(failMessage);
}

void APIErrorStrategy_TimeOut::DoError(int failCode, const std::string& failMessage, Action api,
                                       Action callback) {
    LogFailure(failCode, failMessage);
    // The lambda owns both actions, because the player answers after DoError has returned and the
    // handler itself may be gone by then. It captures no `this` for the same reason.
    UiServices::Messages()->DataTransmissionFailed(
        [api = std::move(api), callback = std::move(callback)](int choice) {
            // Choice 1 with a repeat action runs `api`; choice 1 without one, or any other choice
            // such as 0, falls to `callback`. The reference avoids copying the chosen action.
            const Action& chosen = choice == 1 && api ? api : callback;
            if (chosen)
                chosen();
        });
}

// The unnamed Action is the repeat, which this handler does not offer; the same holds for the
// handlers below.
void APIErrorStrategy_Conflict::DoError(int failCode, const std::string& failMessage, Action,
                                        Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->ConflictRequest(std::move(callback));
}

void APIErrorStrategy_CodeUsed::DoError(int failCode, const std::string& failMessage, Action,
                                        Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("GameSettings", "CodeUsed", std::move(callback));
}

void APIErrorStrategy_InvalidRewardCode::DoError(int failCode, const std::string& failMessage, Action,
                                                 Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("GameSettings", "InvalidRewardCode", std::move(callback));
}

void APIErrorStrategy_AchievementError::DoError(int failCode, const std::string& failMessage, Action,
                                                Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("UI", "Error_AchievementError", std::move(callback));
}

void APIErrorStrategy_MusicCoinFull::DoError(int failCode, const std::string& failMessage, Action,
                                             Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("UI", "Error_MusicCoinFull", std::move(callback));
}

void APIErrorStrategy_DeviceClock::DoError(int failCode, const std::string& failMessage, Action,
                                           Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("UI", "Error_DeviceClock", std::move(callback));
}

// One text serves every refused rule, so the particular code and the server's message are found
// only in the log.
void APIErrorStrategy_Refused::DoError(int failCode, const std::string& failMessage, Action,
                                       Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("UI", "Error_ServerRefused", std::move(callback));
}

void APIErrorStrategy_UnreadableReply::DoError(int failCode, const std::string& failMessage, Action,
                                               Action callback) {
    LogFailure(failCode, failMessage);
    UiServices::Messages()->Notice("UI", "Error_UnreadableReply", std::move(callback));
}

void APIErrorStrategy_Default::DoError(int failCode, const std::string& failMessage, Action,
                                       Action callback) {
    LogFailure(failCode, failMessage);
    // PoorConnection returns a task, unlike the other message calls here; Forget lets it run on
    // without DoError waiting for it.
    UiServices::Messages()->PoorConnection(std::move(callback)).Forget();
}
