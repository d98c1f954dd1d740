#pragma once

#include <memory>
#include <string>

#include "ui/ads/IOtherAdsCallBack.h"

enum class OtherAdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };

// Hears how the initialisation of the second service ended.
class IOtherAdsInitializationListener {
public:
    virtual ~IOtherAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(OtherAdsInitializationError error, const std::string& message) = 0;
};

// The rewarded-video service used on every platform but the phones. Listener calls arrive on the
// main thread; the service keeps a listener until its last reply, and never calls a listener whose
// owner is gone.
class IOtherAdsService {
public:
    virtual ~IOtherAdsService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<IOtherAdsInitializationListener> listener) = 0;
    virtual void Load(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) = 0;
    virtual void Show(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) = 0;
};
