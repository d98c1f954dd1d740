#pragma once

#include <string>

#include "engine/base/Platform.h"

// Where the game's page in the platform's store is.
struct StorePageSetting {
    std::string appStoreUrl = "https://apps.apple.com/app/id0000000000";
    std::string googlePlayUrl = "https://play.google.com/store/apps/details?id=com.example.brim";

    // The App Store page on iPhone, the Google Play page on every other platform.
    const std::string& For(engine::PlatformKind kind) const {
        return kind == engine::PlatformKind::IPhone ? appStoreUrl : googlePlayUrl;
    }

    static StorePageSetting& Instance() {
        static StorePageSetting setting;
        return setting;
    }
};
