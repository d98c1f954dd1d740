#include "account/login/LoginManagerService.h"

#include <utility>

#include "account/login/LoginManager.h"

engine::Task<void> LoginManagerService::CheckInternetConnection(std::function<void(bool)> callback) {
    return LoginManager::CheckInternetConnection(std::move(callback));
}

void LoginManagerService::DoFBLogin(AuthCallback callback, StatusCallback status) {
    LoginManager::DoFBLogin(std::move(callback), std::move(status));
}

void LoginManagerService::DoAppleLogin(AuthCallback callback, StatusCallback status) {
    LoginManager::DoAppleLogin(std::move(callback), std::move(status));
}

void LoginManagerService::DoGoogleLogin(AuthCallback callback, StatusCallback status) {
    LoginManager::DoGoogleLogin(std::move(callback), std::move(status));
}
