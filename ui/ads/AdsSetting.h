#pragma once

#include <string>

#include "core/base/SettingAssetSingleton.h"
#include "ui/ads/AdsID.h"

// The application, unit and placement ids of both advertising services ("SettingFile/AdsSetting").
// The defaults name no real account; a release build ships its own asset.
class AdsSetting : public SettingAssetSingleton<AdsSetting> {
public:
    AdsID MobileAds_Android{"app-android", "interstitial-android", "rewarded-android", "banner-android"};
    AdsID MobileAds_IOS{"app-ios", "interstitial-ios", "rewarded-ios", "banner-ios"};
    // Used when BaseSetting.AdTest is set: the same application ids with the service's test units.
    AdsID MobileAds_Android_Test{"app-android", "test-interstitial-android", "test-rewarded-android",
                                 "test-banner-android"};
    AdsID MobileAds_IOS_Test{"app-ios", "test-interstitial-ios", "test-rewarded-ios", "test-banner-ios"};
    // Only the Android record of the second service is read, on every platform it runs on.
    AdsID OtherAds_Android{"other-game-android", "Interstitial_Android", "Rewarded_Android",
                           "Banner_Android"};
    AdsID OtherAds_IOS{"other-game-ios", "Interstitial_iOS", "Rewarded_iOS", "Banner_iOS"};
    // The desktop's offline video (DesktopOtherAdsService::ModeNamed): "Player" plays the stand-in
    // video the player watches or closes; "Watched", "ClosedEarly" and "LoadFails" answer by themselves.
    std::string DesktopStandIn = "Player";

    BRIM_JSON_FIELDS(AdsSetting, MobileAds_Android, MobileAds_IOS, MobileAds_Android_Test, MobileAds_IOS_Test,
                     OtherAds_Android, OtherAds_IOS, DesktopStandIn)
};
