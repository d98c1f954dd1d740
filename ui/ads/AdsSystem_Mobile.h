#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/tasks/RoutineHandle.h"
#include "ui/ads/AdsID.h"
#include "ui/ads/IAdsSystem.h"
#include "ui/ads/IMobileAdsService.h"
#include "ui/ads/MobileAdsCallBack_Rewarded.h"
#include "ui/ads/RewardedRequest.h"

// The back end of Android and iOS: every request loads a fresh rewarded ad and shows it as soon as
// it can be shown. A request always ends with a callback: a load failure, a time-out of the wait
// and a request replaced by the next one end with OnRewardAd_FailLoad.
class AdsSystem_Mobile : public IAdsSystem, public std::enable_shared_from_this<AdsSystem_Mobile> {
public:
    static constexpr double ShowTimeOutSeconds = 5.0;
    static constexpr const char* LoadErrorLog = "Rewarded ad failed to load an ad with error : ";
    static constexpr const char* StartShowLog = "Start Show RewardedAd";

    explicit AdsSystem_Mobile(std::shared_ptr<IMobileAdsService> service);
    ~AdsSystem_Mobile() override;

    AdsID MobileAds_Android;
    AdsID MobileAds_IOS;
    AdsID MobileAds_Android_Test;
    AdsID MobileAds_IOS_Test;

    // The loaded ad, or null.
    std::shared_ptr<IMobileRewardedAd> RewardedAd;
    engine::RoutineHandle ShowRewardedRoutine;

    void Init() override;
    void ShowInterstitial(InterstitialCallBack) override {}
    void ShowRewarded(RewardedCallBack callBack) override;
    void ShowBanner(BannerCallBack) override {}

    // The rewarded unit of the running platform (the test record's under BaseSetting.AdTest).
    std::string RewardedUnitId() const;

private:
    void OnLoaded(const std::shared_ptr<RewardedRequest>& request, std::shared_ptr<IMobileRewardedAd> ad,
                  const std::string& error);
    void StartShowRoutine(std::shared_ptr<RewardedRequest> request);
    // Ends the running request (if any) with its failure and lets go of its ad.
    void ReleaseCurrent(const char* reason);

    std::shared_ptr<IMobileAdsService> service_;
    std::shared_ptr<RewardedRequest> current_;
    std::vector<engine::ScopedConnection> adConnections_;
    engine::Lifetime lifetime_;
};
