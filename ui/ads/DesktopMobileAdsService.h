#pragma once

#include "ui/ads/IMobileAdsService.h"

// The mobile service on a build without one: initialises, and every load fails (offline).
class DesktopMobileAdsService : public IMobileAdsService {
public:
    static constexpr const char* NoAdMessage = "no rewarded ads on this build (offline)";

    void Initialize(std::function<void()> onComplete) override;
    void LoadRewarded(const std::string& adUnitId, LoadReply reply) override;
};
