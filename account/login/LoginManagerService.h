#pragma once

#include "core/services/ILoginManager.h"

// LoginManager as the start-up and the title reach it.
class LoginManagerService final : public ILoginManager {
public:
    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override;
    void DoFBLogin(AuthCallback callback, StatusCallback status) override;
    void DoAppleLogin(AuthCallback callback, StatusCallback status) override;
    void DoGoogleLogin(AuthCallback callback, StatusCallback status) override;
};
