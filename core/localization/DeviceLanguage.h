#pragma once

#include <optional>
#include <string_view>

#include "core/localization/SystemLanguage.h"

// The language the device is set to. On the desktop it comes from the locale environment
// (LC_ALL, then LC_MESSAGES, then LANG); tests and phone builds set it.
class DeviceLanguage {
public:
    static SystemLanguage Current();
    // Replaces the environment's answer until cleared with nullopt.
    static void SetOverride(std::optional<SystemLanguage> language);
    // "zh_TW.UTF-8", "zh-Hans", "ja_JP", "en", "C" … → the language.
    static SystemLanguage FromLocaleName(std::string_view name);
};
