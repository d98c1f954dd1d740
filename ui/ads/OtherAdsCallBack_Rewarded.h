/*
 * Adapter that lets the second service, which knows only IOtherAdsCallBack, report to a
 * RewardedRequest. It keeps no state of its own beyond the request, whose ended flag decides
 * whether a show failure still counts.
 */
#pragma once

#include <memory>

#include "ui/ads/IOtherAdsCallBack.h"
#include "ui/ads/RewardedRequest.h"

// Passes the second service's load and show events of a rewarded placement to one request.
class OtherAdsCallBack_Rewarded : public IOtherAdsCallBack {
public:
    explicit OtherAdsCallBack_Rewarded(std::shared_ptr<RewardedRequest> request)
        : request_(std::move(request)) {}

    void OnOtherAdsAdLoaded(const std::string& placementId) override;
    void OnOtherAdsFailedToLoad(const std::string& placementId, OtherAdsLoadError error,
                                const std::string& message) override;
    void OnOtherAdsShowFailure(const std::string& placementId, OtherAdsShowError error,
                               const std::string& message) override;
    void OnOtherAdsShowStart(const std::string& placementId) override;
    void OnOtherAdsShowClick(const std::string& placementId) override;
    void OnOtherAdsShowComplete(const std::string& placementId, OtherAdsShowCompletionState state) override;

private:
    // Shared, so the request stays alive while the service still holds this listener.
    std::shared_ptr<RewardedRequest> request_;
};
