#pragma once

#include <functional>
#include <string>

// The failure handlers chosen by failure code: each is given the code, the message, a repeat action
// (the same request again, with its first request token) and a continuation (giving up).
// Implemented over net/ (IAPIErrorStrategy, IAPIErrorStrategy_IAP) once it exists; registered in
// ScreenWidgetServices.
class IApiFailures {
public:
    using Action = std::function<void()>;
    virtual ~IApiFailures() = default;
    // 408 asks whether to repeat (no: the continuation); 409 shows its message, then the continuation;
    // 1001, 1002, 1101 and 1102 show their notice; any other code is logged, then the continuation.
    virtual void DoError(int code, const std::string& message, Action repeat, Action continuation) = 0;
    // Purchases: 408 asks whether to repeat (no: the continuation); 101 and 104 show the gems- and
    // moonstones-short messages; the other codes are logged.
    virtual void DoError_IAP(int code, const std::string& message, Action repeat, Action continuation) = 0;
};
