#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/AuthResult.h"
#include "data/remote/IHttpClient.h"
#include "engine/tasks/Task.h"

// The entry of the sign-ins through other providers and the connectivity check. Sign in with Apple
// asks the device plugin for a credential and signs the identity service in with its token through
// the game-API account slot; Facebook and Google have no plugin: their entries only keep the
// callbacks and report that they are not supported. Main thread only.
class LoginManager {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;
    using InfoCallback = std::function<void(const std::string&)>;

    static constexpr const char* AppleAuthorizingText = "Apple 登入認證中...";
    static constexpr const char* SigningInText = "帳號登入中...";
    static constexpr double ConnectivityTimeoutSeconds = 5.0;
    static constexpr size_t ConnectivityMaxBytes = 64 * 1024;

    // The receivers of the sign-in in progress (replaced by every Do...Login).
    static inline AuthCallback LoginCallBack;
    static inline InfoCallback LoginInInfoCallBack;

    static void DoFBLogin(AuthCallback loginCallBack, InfoCallback loginInInfoCallBack);
    static void DoGoogleLogin(AuthCallback loginCallBack, InfoCallback loginInInfoCallBack);
    // Where the platform supports it: the progress text, then one Apple request; otherwise only the
    // callbacks are kept.
    static void DoAppleLogin(AuthCallback loginCallBack, InfoCallback loginInInfoCallBack);
    // The Apple request's completion: on success the identity sign-in with the credential's token
    // and the request's raw nonce (both forgotten here once taken).
    static engine::Task<void> AppleLoginCallBack(bool success);

    // Calls `action` once: false at once when the device reports no network, otherwise whether one
    // GET of the configured page completed with a success status within the time limit.
    static engine::Task<void> CheckInternetConnection(std::function<void(bool)> action);

    // The connectivity check's transport and page (AccountSetup sets them).
    static void Configure(std::shared_ptr<IHttpClient> http, std::string connectivityUrl,
                          double timeoutSeconds = ConnectivityTimeoutSeconds);
    static std::string ConnectivityUrl();
    static void Reset();
};
