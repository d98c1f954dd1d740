#pragma once

#include <string>
#include <utility>

#include "core/services/ServerAPIResult.h"

// A game-API outcome with a value: the value first, then the outcome. A failure carries the value's
// default (false, 0, nothing).
template <class T>
struct ServerAPIResultOf {
    T ResultData{};
    bool IsSuccess = false;
    int FailCode = 0;
    std::string FailMessage;

    static ServerAPIResultOf Success(T resultData) { return {std::move(resultData), true, 0, {}}; }
    static ServerAPIResultOf Fail(int failCode, std::string failMessage) {
        return {T{}, false, failCode, std::move(failMessage)};
    }
    // The outcome without the value.
    ServerAPIResult Outcome() const { return ServerAPIResult{IsSuccess, FailCode, FailMessage}; }
};
