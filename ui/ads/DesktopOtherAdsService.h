#pragma once

#include "ui/ads/IOtherAdsService.h"

// The second service on a desktop build: initialises, and no ad is ever available (offline).
class DesktopOtherAdsService : public IOtherAdsService {
public:
    static constexpr const char* NoAdMessage = "no rewarded ads on this build (offline)";

    void Initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<IOtherAdsInitializationListener> listener) override;
    void Load(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) override;
    void Show(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) override;
};
