#pragma once

#include <string>
#include <utility>

// The outcome of a game-API operation. Expected failures are values, never exceptions: a
// time-out is code 408 with "Server Timeout", a reply that came but could not be read or merged
// UnreadableReplyCode, any other transport error code 0 with the error's text.
struct ServerAPIResult {
    // Made by the device, never sent by a server: nothing of the reply was merged.
    static constexpr int UnreadableReplyCode = 502;
    // The codes with which the game's rules refuse an operation they do not take, on the device and on
    // the server alike (player/api/PlayerFailCodes.h), the first and the last: nothing was changed.
    static constexpr int FirstRuleRefusalCode = 1201;
    static constexpr int LastRuleRefusalCode = 1204;
    static constexpr bool IsRuleRefusal(int code) {
        return code >= FirstRuleRefusalCode && code <= LastRuleRefusalCode;
    }

    bool IsSuccess = false;
    int FailCode = 0;
    std::string FailMessage;

    static ServerAPIResult Success() { return ServerAPIResult{true, 0, {}}; }
    static ServerAPIResult Fail(int code, std::string message) {
        return ServerAPIResult{false, code, std::move(message)};
    }
};
