#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/ServerAPIResult.h"

// The failure handlers of the shop's purchases: each logs the failure, shows its message (a short
// balance of music coins or money has its item-shortage popup instead) and runs `callBack` once the
// player closed it; the time-out's choice runs `api` (the purchase's repeat, with
// the purchase's own token) when the player asks to try again.
class IAPIErrorStrategy_IAP {
public:
    using Action = std::function<void()>;
    // The store's own answers: the player declined the payment, or the store holds it unconfirmed
    // (nothing is charged either way).
    static constexpr int CancelledCode = 105;
    static constexpr int PendingCode = 106;

    virtual ~IAPIErrorStrategy_IAP() = default;
    virtual void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) = 0;

    // A new handler for the code: 100 to 106, 408, 409, any other.
    static std::unique_ptr<IAPIErrorStrategy_IAP> GetAPIErrorStrategy_IAP(int failCode);
    // The failed result of a purchase its payment check refused: 101 "Gem Not Enough", 102 "Music Coin
    // Not Enough", 103 "Money Not Enough", 104 "Moonstone Not Enough", 105 "Purchase Cancelled", 106
    // "Payment Pending", any other code "IAP Fail".
    static ServerAPIResult ServerApiResult_IAPFail(int failCode);

protected:
    static void LogFailure(int failCode, const std::string& failMessage);
};

// "UI" "Error_PurchaseFail".
class APIErrorStrategy_IAP_IAPError final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// "UI" "Error_GemNotEnough".
class APIErrorStrategy_IAP_GemNotEnough final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// Logged only: the payment check opened the item-shortage popup for the music coins.
class APIErrorStrategy_IAP_MusicCoinNotEnough final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// Logged only: the payment check opened the item-shortage popup for the money.
class APIErrorStrategy_IAP_MoneyNotEnough final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// "UI" "Error_MoonstoneNotEnough".
class APIErrorStrategy_IAP_MoonstoneNotEnough final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// The player declined at the store: logged, nothing shown.
class APIErrorStrategy_IAP_Cancelled final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// "UI" "Error_PaymentPending".
class APIErrorStrategy_IAP_Pending final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// The choice to try again, as for game operations.
class APIErrorStrategy_IAP_TimeOut final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// "Account" "ConflictRequest".
class APIErrorStrategy_IAP_Conflict final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};

// Any other code: "UI" "Error_PurchaseFail".
class APIErrorStrategy_IAP_Default final : public IAPIErrorStrategy_IAP {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callBack) override;
};
