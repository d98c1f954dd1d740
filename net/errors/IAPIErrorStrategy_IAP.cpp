/*
 * Handles failed purchases on two sides: one function builds the failed result for a code, the
 * other picks the handler that presents it. Most handlers log the failure and pass the
 * continuation to a message, while those for music coins, money and a cancelled payment run it at
 * once, as they open nothing themselves. The time-out alone can run the purchase again.
 */
#include "net/errors/IAPIErrorStrategy_IAP.h"

#include <utility>

#include "engine/base/Log.h"
#include "net/errors/ErrorMessages.h"
#include "ui/services/UiServices.h"

// Never returns null; the caller owns the handler. Code 100 and unknown codes have separate
// handlers that show the same message. This table is separate from the one for game operations, so
// a code added there has no effect here.
std::unique_ptr<IAPIErrorStrategy_IAP> IAPIErrorStrategy_IAP::GetAPIErrorStrategy_IAP(int failCode) {
    switch (failCode) {
        case 100:
            return std::make_unique<APIErrorStrategy_IAP_IAPError>();
        case 101:
            return std::make_unique<APIErrorStrategy_IAP_GemNotEnough>();
        case 102:
            return std::make_unique<APIErrorStrategy_IAP_MusicCoinNotEnough>();
        case 103:
            return std::make_unique<APIErrorStrategy_IAP_MoneyNotEnough>();
        case 104:
            return std::make_unique<APIErrorStrategy_IAP_MoonstoneNotEnough>();
        case CancelledCode:
            return std::make_unique<APIErrorStrategy_IAP_Cancelled>();
        case PendingCode:
            return std::make_unique<APIErrorStrategy_IAP_Pending>();
        case 408:
            return std::make_unique<APIErrorStrategy_IAP_TimeOut>();
        case 409:
            return std::make_unique<APIErrorStrategy_IAP_Conflict>();
        default:
            return std::make_unique<APIErrorStrategy_IAP_Default>();
    }
}

// Keeps the code in the result, so that GetAPIErrorStrategy_IAP can later choose the handler from
// it: 101 becomes "Gem Not Enough" here and leads to the gem message there. The text is fixed
// English and serves the log; what the player reads comes from the translation tables.
ServerAPIResult IAPIErrorStrategy_IAP::ServerApiResult_IAPFail(int failCode) {
    switch (failCode) {
        case 101:
            return ServerAPIResult::Fail(failCode, "Gem Not Enough");
        case 102:
            return ServerAPIResult::Fail(failCode, "Music Coin Not Enough");
        case 103:
            return ServerAPIResult::Fail(failCode, "Money Not Enough");
        case 104:
            return ServerAPIResult::Fail(failCode, "Moonstone Not Enough");
        case CancelledCode:
            return ServerAPIResult::Fail(failCode, "Purchase Cancelled");
        case PendingCode:
            return ServerAPIResult::Fail(failCode, "Payment Pending");
        // Codes 100, 408 and 409 have handlers but no text of their own here, so they end up as
        // "IAP Fail" with the code unchanged.
        default:
            return ServerAPIResult::Fail(failCode, "IAP Fail");
    }
}

void IAPIErrorStrategy_IAP::LogFailure(int failCode, const std::string& failMessage) {
    engine::Log::Error(std::to_string(failCode));
    engine::Log::Error(failMessage);
}

void APIErrorStrategy_IAP_IAPError::DoError(int failCode, const std::string& failMessage, Action,
                                            Action callBack) {
    LogFailure(failCode, failMessage);
    ErrorMessages::Message("UI", "Error_PurchaseFail", std::move(callBack));
}

void APIErrorStrategy_IAP_GemNotEnough::DoError(int failCode, const std::string& failMessage, Action,
                                                Action callBack) {
    LogFailure(failCode, failMessage);
    ErrorMessages::Message("UI", "Error_GemNotEnough", std::move(callBack));
}

// With no message to wait for, the continuation runs before DoError returns; callers must be ready
// for that. The same goes for money and for a cancelled payment.
void APIErrorStrategy_IAP_MusicCoinNotEnough::DoError(int failCode, const std::string& failMessage, Action,
                                                      Action callBack) {
    LogFailure(failCode, failMessage);
    if (callBack)
        callBack();
}

// Kept apart from the general purchase failure so that no second message covers the shortage
// popup.
void APIErrorStrategy_IAP_MoneyNotEnough::DoError(int failCode, const std::string& failMessage, Action,
                                                  Action callBack) {
    LogFailure(failCode, failMessage);
    if (callBack)
        callBack();
}

void APIErrorStrategy_IAP_MoonstoneNotEnough::DoError(int failCode, const std::string& failMessage, Action,
                                                      Action callBack) {
    LogFailure(failCode, failMessage);
    ErrorMessages::Message("UI", "Error_MoonstoneNotEnough", std::move(callBack));
}

void APIErrorStrategy_IAP_Cancelled::DoError(int failCode, const std::string& failMessage, Action,
                                             Action callBack) {
    // A plain message in one line, not LogFailure's two error lines, because a player's own
    // decision is no error.
    engine::Log::Message("IAP: " + std::to_string(failCode) + " " + failMessage);
    if (callBack)
        callBack();
}

// Logged as an error, unlike the cancelled payment, and the player is told about it.
void APIErrorStrategy_IAP_Pending::DoError(int failCode, const std::string& failMessage, Action,
                                           Action callBack) {
    LogFailure(failCode, failMessage);
    ErrorMessages::Message("UI", "Error_PaymentPending", std::move(callBack));
}

void APIErrorStrategy_IAP_TimeOut::DoError(int failCode, const std::string& failMessage, Action api,
                                           Action callBack) {
    LogFailure(failCode, failMessage);
    // The answer arrives after DoError has returned, so the lambda must own both actions and refer
    // to nothing in the handler.
    UiServices::Messages()->DataTransmissionFailed(
        [api = std::move(api), callBack = std::move(callBack)](int choice) {
            // A retry needs both choice 1 and a repeat action. With `api` empty, choice 1 runs
            // `callBack`, so the purchase flow still continues; with both empty nothing runs.
            const Action& chosen = choice == 1 && api ? api : callBack;
            if (chosen)
                chosen();
        });
}

void APIErrorStrategy_IAP_Conflict::DoError(int failCode, const std::string& failMessage, Action,
                                            Action callBack) {
    LogFailure(failCode, failMessage);
    // Uses the same conflict message as the game operations, not a purchase text.
    UiServices::Messages()->ConflictRequest(std::move(callBack));
}

void APIErrorStrategy_IAP_Default::DoError(int failCode, const std::string& failMessage, Action,
                                           Action callBack) {
    LogFailure(failCode, failMessage);
    // An unknown code is still recorded with its number in the log, which is the only place it
    // differs from code 100.
    ErrorMessages::Message("UI", "Error_PurchaseFail", std::move(callBack));
}
