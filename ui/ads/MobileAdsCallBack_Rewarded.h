#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ads/IMobileAdsService.h"
#include "ui/ads/RewardedRequest.h"

// Receives the events of one loaded mobile rewarded ad for one request. The music is muted while
// the ad is on screen and unmuted when it closes or fails.
class MobileAdsCallBack_Rewarded {
public:
    explicit MobileAdsCallBack_Rewarded(std::shared_ptr<RewardedRequest> request)
        : request_(std::move(request)) {}

    const std::shared_ptr<RewardedRequest>& Request() const { return request_; }

    void OnAdPaid(const MobileAdValue& value);
    void OnAdImpressionRecorded();
    void OnAdClicked();
    void OnAdFullScreenContentOpened();
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(const std::string& error);

    // Connects the six handlers of `callBack` to the ad's events; they end with the returned connections.
    static std::vector<engine::ScopedConnection> Subscribe(
        const std::shared_ptr<MobileAdsCallBack_Rewarded>& callBack, IMobileRewardedAd& ad);

    // Gives the music back when this request had muted it.
    static void UnmuteFor(RewardedRequest& request);

private:
    std::shared_ptr<RewardedRequest> request_;
};
