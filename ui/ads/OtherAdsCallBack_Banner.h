/*
 * Listener for banner placements that stores the caller's BannerCallBack and answers every service
 * event with an empty body.
 */
#pragma once

#include "ui/ads/BannerCallBack.h"
#include "ui/ads/IOtherAdsCallBack.h"

// Banners do nothing.
class OtherAdsCallBack_Banner : public IOtherAdsCallBack {
public:
    explicit OtherAdsCallBack_Banner(BannerCallBack callBack) : BannerCallBack(callBack) {}

    ::BannerCallBack BannerCallBack;

    // The interface's methods are pure virtual, so these empty overrides are needed before the
    // class can be instantiated.
    void OnOtherAdsAdLoaded(const std::string&) override {}
    void OnOtherAdsFailedToLoad(const std::string&, OtherAdsLoadError, const std::string&) override {}
    void OnOtherAdsShowFailure(const std::string&, OtherAdsShowError, const std::string&) override {}
    void OnOtherAdsShowStart(const std::string&) override {}
    void OnOtherAdsShowClick(const std::string&) override {}
    void OnOtherAdsShowComplete(const std::string&, OtherAdsShowCompletionState) override {}
};
