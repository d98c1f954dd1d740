/*
 * Listener for interstitial placements that stores the caller's InterstitialCallBack and lets
 * every load and show event pass without effect.
 */
#pragma once

#include "ui/ads/IOtherAdsCallBack.h"
#include "ui/ads/InterstitialCallBack.h"

// Interstitials do nothing.
class OtherAdsCallBack_Interstitial : public IOtherAdsCallBack {
public:
    explicit OtherAdsCallBack_Interstitial(InterstitialCallBack callBack) : InterstitialCallBack(callBack) {}

    ::InterstitialCallBack InterstitialCallBack;

    // Empty overrides, needed because the interface declares these methods pure virtual; no event
    // reaches the stored callback.
    void OnOtherAdsAdLoaded(const std::string&) override {}
    void OnOtherAdsFailedToLoad(const std::string&, OtherAdsLoadError, const std::string&) override {}
    void OnOtherAdsShowFailure(const std::string&, OtherAdsShowError, const std::string&) override {}
    void OnOtherAdsShowStart(const std::string&) override {}
    void OnOtherAdsShowClick(const std::string&) override {}
    void OnOtherAdsShowComplete(const std::string&, OtherAdsShowCompletionState) override {}
};
