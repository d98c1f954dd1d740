#pragma once

#include "core/base/SettingAssetSingleton.h"
#include "engine/text/JsonField.h"

// Lowest and banned versions authored with the build. Nothing reads them: the live gate uses the
// remote configuration.
class RemoteConfigSetting : public SettingAssetSingleton<RemoteConfigSetting> {
public:
    float Ver_Low = 1.0f;
    int MinVer_Low = 0;
    int Fix_Low = 0;
    float Ver_Ban = 1.0f;
    int MinVer_Ban = 0;
    int Fix_Ban = 0;

    BRIM_JSON_FIELDS(RemoteConfigSetting, Ver_Low, MinVer_Low, Fix_Low, Ver_Ban, MinVer_Ban, Fix_Ban)
};
