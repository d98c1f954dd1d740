#pragma once

#include "core/localization/DeviceLanguage.h"
#include "tests/core/settings/SettingsTestFixture.h"

// Settings fixture whose device speaks English unless a test says otherwise.
class LocalizationTestFixture : public SettingsTestFixture {
protected:
    void SetUp() override {
        SettingsTestFixture::SetUp();
        DeviceLanguage::SetOverride(SystemLanguage::English);
    }
};
