#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/ServerAPIResult.h"

// What a screen does with a failed game operation: the handler of the failure code logs the failure,
// shows its message and, once the player closed it, runs the caller's continuation `callback`; the
// time-out's choice runs `api` (the same operation repeated with its first token) instead when the
// player asks to try again. Either action may be empty. Handlers hold no state.
class IAPIErrorStrategy {
public:
    using Action = std::function<void()>;

    // A batch of island events refused for times the server does not take (the device's clock far
    // from the server's); the batch stays queued for the next flush.
    static constexpr int DeviceClockCode = 1205;

    virtual ~IAPIErrorStrategy() = default;
    virtual void DoError(int failCode, const std::string& failMessage, Action api, Action callback) = 0;

    // A new handler for the code: 408, 409, 1001, 1002, 1101, 1102, a rule's refusal
    // (ServerAPIResult::IsRuleRefusal), 1205, a reply that could not be read
    // (ServerAPIResult::UnreadableReplyCode), any other.
    static std::unique_ptr<IAPIErrorStrategy> GetAPIErrorStrategy(int failCode);

protected:
    // Two error lines: the code, then the message.
    static void LogFailure(int failCode, const std::string& failMessage);
};

// The choice to try again: confirm runs `api` (`callback` when there is none), close runs `callback`.
class APIErrorStrategy_TimeOut final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// "Account" "ConflictRequest"; `callback` on close.
class APIErrorStrategy_Conflict final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "GameSettings" "CodeUsed"; `callback` on close.
class APIErrorStrategy_CodeUsed final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "GameSettings" "InvalidRewardCode"; `callback` on close.
class APIErrorStrategy_InvalidRewardCode final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "UI" "Error_AchievementError"; `callback` on close.
class APIErrorStrategy_AchievementError final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "UI" "Error_MusicCoinFull"; `callback` on close.
class APIErrorStrategy_MusicCoinFull final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "UI" "Error_DeviceClock"; `callback` on close.
class APIErrorStrategy_DeviceClock final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "UI" "Error_ServerRefused" (the server did not take it; trying again cannot help);
// `callback` on close.
class APIErrorStrategy_Refused final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Notice "UI" "Error_UnreadableReply" (the server's answer could not be read; nothing was merged);
// `callback` on close.
class APIErrorStrategy_UnreadableReply final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};

// Any other code (0 included: a transport error, a slot that is not available):
// "Account" "PoorConnection"; `callback` on close.
class APIErrorStrategy_Default final : public IAPIErrorStrategy {
public:
    void DoError(int failCode, const std::string& failMessage, Action api, Action callback) override;
};
