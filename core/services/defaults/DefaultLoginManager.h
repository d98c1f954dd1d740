#pragma once

#include <functional>

#include "core/services/ILoginManager.h"

// Until the sign-in subsystem exists: the device reads as offline and no platform sign-in starts.
class DefaultLoginManager : public ILoginManager {
public:
    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override;
    void DoFBLogin(AuthCallback callback, StatusCallback status) override;
    void DoAppleLogin(AuthCallback callback, StatusCallback status) override;
    void DoGoogleLogin(AuthCallback callback, StatusCallback status) override;
};
