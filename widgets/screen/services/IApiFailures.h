#pragma once

#include <functional>
#include <string>

// The failure handlers chosen by failure code: each is given the code, the message, a repeat action
// (the same request again, with its first request token) and a continuation (giving up).
// Implemented over net/ (IAPIErrorStrategy, IAPIErrorStrategy_IAP) by ApiFailureStrategies; registered in
// ScreenWidgetServices by ScreenWidgetsSetup.
class IApiFailures {
public:
    using Action = std::function<void()>;
    virtual ~IApiFailures() = default;
    // 408 asks whether to repeat (no: the continuation); 409, 1001, 1002, 1101, 1102 and any other code
    // show their message, then the continuation.
    virtual void DoError(int code, const std::string& message, Action repeat, Action continuation) = 0;
    // Purchases: 408 asks whether to repeat (no: the continuation); 101 to 104, 409 and any other code
    // show their message, then the continuation.
    virtual void DoError_IAP(int code, const std::string& message, Action repeat, Action continuation) = 0;
};
