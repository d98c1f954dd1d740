/*
 * Contract through which callers start an advertising back end and request interstitial, rewarded
 * or banner ads, each request carrying its own callback.
 */
#pragma once

#include "ui/ads/BannerCallBack.h"
#include "ui/ads/InterstitialCallBack.h"
#include "ui/ads/RewardedCallBack.h"

// One advertising back end.
class IAdsSystem {
public:
    virtual ~IAdsSystem() = default;
    virtual void Init() = 0;
    virtual void ShowInterstitial(InterstitialCallBack callBack) = 0;
    virtual void ShowRewarded(RewardedCallBack callBack) = 0;
    virtual void ShowBanner(BannerCallBack callBack) = 0;
};
