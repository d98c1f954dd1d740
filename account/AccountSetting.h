#pragma once

#include <string>

#include "core/base/SettingAssetSingleton.h"
#include "engine/text/JsonField.h"

// The account screens' configured addresses: the page the connectivity check fetches and the two
// privacy-policy pages (Chinese for the three Chinese languages, English for the others).
class AccountSetting : public SettingAssetSingleton<AccountSetting> {
public:
    std::string connectivityUrl = "https://www.gstatic.com/generate_204";
    std::string privacyPolicyUrlChinese;
    std::string privacyPolicyUrlEnglish;

    BRIM_JSON_FIELDS(AccountSetting, connectivityUrl, privacyPolicyUrlChinese, privacyPolicyUrlEnglish)
};
