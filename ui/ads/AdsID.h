#pragma once

#include <string>

#include "engine/text/JsonField.h"

// The ids of one advertising service on one platform.
struct AdsID {
    std::string AppID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string BannerID;

    BRIM_JSON_FIELDS(AdsID, AppID, InterstitialID, RewardedID, BannerID)
};
