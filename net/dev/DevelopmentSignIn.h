#pragma once

#include <functional>

#include "core/services/ILoginManager.h"
#include "ui/services/IAccountLoginPopup.h"

// The sign-in popup's stand-in in server mode with a development identity: it shows nothing and signs
// the identity in as a guest through the game-API account slot; a failed sign-in counts as dismissed.
class DevelopmentLoginPopup final : public IAccountLoginPopup {
public:
    void Show(AccountCallback accountCallback, std::function<void()> cancel) override;
};

// The connectivity check's stand-in in server mode with a development identity: online (the
// development server is the network that matters). The platform sign-ins sign nobody in.
class DevelopmentLoginManager final : public ILoginManager {
public:
    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override;
    void DoFBLogin(AuthCallback callback, StatusCallback status) override;
    void DoAppleLogin(AuthCallback callback, StatusCallback status) override;
    void DoGoogleLogin(AuthCallback callback, StatusCallback status) override;
};
