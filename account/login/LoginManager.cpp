#include "account/login/LoginManager.h"

#include <utility>

#include "account/login/AppleSignInBase.h"
#include "core/services/CoreServices.h"
#include "data/profile/services/DesktopNetworkReachability.h"
#include "data/profile/services/ProfileServices.h"
#include "data/remote/OfflineHttpClient.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"

namespace {

struct Connectivity {
    std::shared_ptr<IHttpClient> http;
    std::string url;
    double timeoutSeconds = LoginManager::ConnectivityTimeoutSeconds;
};

Connectivity& TheConnectivity() {
    static Connectivity connectivity;
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { LoginManager::Reset(); });
        return true;
    }();
    (void)registered;
    return connectivity;
}

}  // namespace

void LoginManager::DoFBLogin(AuthCallback loginCallBack, InfoCallback loginInInfoCallBack) {
    TheConnectivity();
    LoginCallBack = std::move(loginCallBack);
    LoginInInfoCallBack = std::move(loginInInfoCallBack);
    engine::Log::Message("LoginManager: Facebook sign-in is not supported on this platform");
}

void LoginManager::DoGoogleLogin(AuthCallback loginCallBack, InfoCallback loginInInfoCallBack) {
    TheConnectivity();
    LoginCallBack = std::move(loginCallBack);
    LoginInInfoCallBack = std::move(loginInInfoCallBack);
    engine::Log::Message("LoginManager: Google sign-in is not supported on this platform");
}

void LoginManager::DoAppleLogin(AuthCallback loginCallBack, InfoCallback loginInInfoCallBack) {
    TheConnectivity();
    LoginCallBack = std::move(loginCallBack);
    LoginInInfoCallBack = std::move(loginInInfoCallBack);
    if (!AppleSignInBase::IsSupported()) {
        engine::Log::Message("LoginManager: Sign in with Apple is not supported on this platform");
        return;
    }
    AppleSignInBase::AppleSignInInit();
    if (LoginInInfoCallBack)
        LoginInInfoCallBack(AppleAuthorizingText);
    AppleSignInBase::SignInWithApple([](bool success) { AppleLoginCallBack(success).Forget(); });
}

engine::Task<void> LoginManager::AppleLoginCallBack(bool success) {
    if (!success)
        co_return;
    if (LoginInInfoCallBack)
        LoginInInfoCallBack(SigningInText);
    std::string idToken = AppleSignInBase::GetAppleidToken();
    std::string rawNonce = AppleSignInBase::GetRawNonce();
    AppleSignInBase::ClearCredentialTexts();
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<void> signIn = api->AccountManager().LoginAccount_Apple(
        std::move(idToken), std::move(rawNonce), std::string(), true, LoginCallBack);
    co_await std::move(signIn);
}

engine::Task<void> LoginManager::CheckInternetConnection(std::function<void(bool)> action) {
    Connectivity& connectivity = TheConnectivity();
    if (!ProfileServices::Network().DeviceReportsReachable()) {
        DesktopNetworkReachability::RecordCheck(false);
        if (action)
            action(false);
        co_return;
    }
    std::shared_ptr<IHttpClient> http = connectivity.http;
    if (!http)
        http = std::make_shared<OfflineHttpClient>();
    HttpRequestLimits limits;
    limits.timeoutSeconds = connectivity.timeoutSeconds;
    limits.maxBytes = ConnectivityMaxBytes;
    engine::Task<HttpResponse> request = http->Get(connectivity.url, limits);
    const HttpResponse response = co_await std::move(request);
    const bool online = response.IsSuccessStatus();
    // The desktop's reachability is this answer.
    DesktopNetworkReachability::RecordCheck(online);
    if (!online)
        engine::Log::Message(
            "LoginManager: offline (" +
            (response.connectionError ? response.error : "status " + std::to_string(response.status)) + ")");
    if (action)
        action(online);
}

void LoginManager::Configure(std::shared_ptr<IHttpClient> http, std::string connectivityUrl,
                             double timeoutSeconds) {
    Connectivity& connectivity = TheConnectivity();
    connectivity.http = std::move(http);
    connectivity.url = std::move(connectivityUrl);
    connectivity.timeoutSeconds = timeoutSeconds > 0.0 ? timeoutSeconds : ConnectivityTimeoutSeconds;
}

std::string LoginManager::ConnectivityUrl() {
    return TheConnectivity().url;
}

void LoginManager::Reset() {
    LoginCallBack = nullptr;
    LoginInInfoCallBack = nullptr;
    Connectivity& connectivity = TheConnectivity();
    connectivity = Connectivity{};
}
