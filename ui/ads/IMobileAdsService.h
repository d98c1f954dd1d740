#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"

// What a rewarded advertisement pays for a watch.
struct MobileAdReward {
    std::string Type;
    double Amount = 0.0;
};

// The revenue the service reports for one impression.
struct MobileAdValue {
    int64_t ValueMicros = 0;
    std::string CurrencyCode;
};

// One loaded rewarded advertisement of the mobile service. Its events arrive on the main thread and
// stop once it is destroyed.
class IMobileRewardedAd {
public:
    virtual ~IMobileRewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    // Presents the ad; the handler runs when the player has earned the reward.
    virtual void Show(std::function<void(const MobileAdReward&)> onReward) = 0;
    virtual void Destroy() = 0;

    engine::Event<const MobileAdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const std::string&> OnAdFullScreenContentFailed;
};

// The rewarded-video service used on Android and iOS. Replies arrive on the main thread, once.
class IMobileAdsService {
public:
    using LoadReply = std::function<void(std::shared_ptr<IMobileRewardedAd> ad, const std::string& error)>;

    virtual ~IMobileAdsService() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Requests a rewarded ad for the unit; the reply carries the ad, or null and the error's text.
    virtual void LoadRewarded(const std::string& adUnitId, LoadReply reply) = 0;
};
