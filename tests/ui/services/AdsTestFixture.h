/*
 * Gives each ad test a fresh AdsManager with fake services and default settings, and resets the
 * manager afterwards; a derived fixture sets the platform and calls Init itself.
 */
#pragma once

#include <memory>

#include "core/settings/BaseSetting.h"
#include "engine/base/Platform.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/ui/services/FakeAdsServices.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetting.h"

// A headless engine with scripted ad services behind the facade and the default ad ids.
class AdsTestFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        AdsManager::Reset();
        AdsSetting::SetInstance(std::make_unique<AdsSetting>());
        SetAdTest(false);
        mobile = std::make_shared<FakeMobileAdsService>();
        other = std::make_shared<FakeOtherAdsService>();
        AdsManager::SetMobileAdsService(mobile);
        AdsManager::SetOtherAdsService(other);
    }
    void TearDown() override {
        AdsManager::Reset();
        HeadlessFixture::TearDown();
    }

    // Replaces the whole base setting, so its other values return to their defaults.
    static void SetAdTest(bool on) {
        auto settings = std::make_unique<BaseSetting>();
        settings->adTest = on;
        BaseSetting::SetInstance(std::move(settings));
    }

    // Shared with AdsManager, so a test can answer requests and read what was asked for.
    std::shared_ptr<FakeMobileAdsService> mobile;
    std::shared_ptr<FakeOtherAdsService> other;
};
