#pragma once

#include <string>

#include "core/localization/SystemLanguage.h"

// One language the string tables are available in.
struct Locale {
    std::string code;         // folder of its string tables: "zh-TW", "zh-CN", "en", "ja"
    std::string displayName;  // the language's own name
    SystemLanguage language = SystemLanguage::English;
};
