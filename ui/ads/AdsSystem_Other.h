#pragma once

#include <memory>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/tasks/RoutineHandle.h"
#include "ui/ads/AdsID.h"
#include "ui/ads/IAdsSystem.h"
#include "ui/ads/IOtherAdsService.h"
#include "ui/ads/RewardedRequest.h"

// The back end of every platform but the phones: keeps one rewarded ad preloaded and shows it on
// request. A request always ends with a callback: a failed load, a time-out of the wait and a
// request replaced by the next one end with OnRewardAd_FailShow.
class AdsSystem_Other : public IAdsSystem,
                        public IOtherAdsInitializationListener,
                        public std::enable_shared_from_this<AdsSystem_Other> {
public:
    static constexpr double ShowTimeOutSeconds = 5.0;
    static constexpr const char* StartShowLog = "Start Show RewardedAd";
    static constexpr const char* LoadFailedLog = "廣告下載失敗";
    static constexpr const char* InitCompleteLog = "Ads initialization complete.";

    explicit AdsSystem_Other(std::shared_ptr<IOtherAdsService> service);
    ~AdsSystem_Other() override;

    AdsID OtherAds_Android;
    AdsID OtherAds_IOS;
    engine::RoutineHandle ShowRewardedRoutine;
    // 0 not loaded (or loading), 1 loaded, -1 the last load failed.
    int PreloadStatus = 0;
    std::shared_ptr<RewardedCallBack> PreloadCallBack = std::make_shared<RewardedCallBack>();

    void Init() override;
    void ShowInterstitial(InterstitialCallBack) override {}
    void ShowRewarded(RewardedCallBack callBack) override;
    void ShowBanner(BannerCallBack) override {}

    void OnInitializationComplete() override;
    void OnInitializationFailed(OtherAdsInitializationError error, const std::string& message) override;

    // Asks for the rewarded placement unless one is loaded.
    void Preload();

private:
    void StartShowRoutine(std::shared_ptr<RewardedRequest> request);

    std::shared_ptr<IOtherAdsService> service_;
    // The request whose show routine waits, or null.
    std::shared_ptr<RewardedRequest> waiting_;
    engine::Lifetime lifetime_;
};
