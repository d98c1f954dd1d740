#pragma once

#include <memory>

#include "ui/ads/IAdsSystem.h"

class IMobileAdsService;
class IOtherAdsService;

// The static facade of rewarded ads: picks the back end by platform at start-up and forwards requests.
class AdsManager {
public:
    // Android and iPhone: AdsSystem_Mobile; every other platform: AdsSystem_Other. Then its Init.
    static void Init();
    static void ShowInterstitial(InterstitialCallBack callBack);
    // Ignored before Init.
    static void ShowRewarded(RewardedCallBack callBack);
    static void ShowBanner(BannerCallBack callBack);
    // Tracking consent is left to the services; nothing to ask here.
    static void AdTrackingEnableAsk() {}

    // The chosen back end, or null before Init.
    static IAdsSystem* AdsSystem();

    // The services the next Init hands to the back end (default: the desktop ones: offline, with the
    // stand-in video AdsSetting.DesktopStandIn names).
    static void SetMobileAdsService(std::shared_ptr<IMobileAdsService> service);
    static void SetOtherAdsService(std::shared_ptr<IOtherAdsService> service);
    // Drops the back end and the chosen services (engine reset, tests).
    static void Reset();
};
