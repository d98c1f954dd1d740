#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/Locale.h"
#include "core/localization/LocalizationTable.h"
#include "core/localization/SystemLanguage.h"
#include "engine/base/Event.h"

// The front to the string tables: chooses the language at start, switches it on request, keeps the
// choice in the preference "Language" (0 Traditional Chinese, 1 Simplified Chinese, 2 English,
// 3 Japanese), announces changes and looks texts up.
class LocalizationManager {
public:
    static constexpr int EnglishIndex = 2;

    // The chosen language; until one is chosen, the one derived from the device (not stored).
    static SystemLanguage Language();
    // Chinese without a script and Traditional Chinese → Traditional; Simplified → Simplified;
    // Japanese → Japanese; anything else → English.
    static SystemLanguage GameLanguageOf(SystemLanguage deviceLanguage);
    // Sets the chosen language and stores its number.
    static void LanguageSet(SystemLanguage language);
    // 0 Traditional Chinese, 1 Simplified Chinese, 3 Japanese, anything else English; then selects
    // that language in the string tables, which raises LanguageChangeEvent once it is subscribed.
    static void ChangeLanguage(int index);
    // Once at start-up: subscribes the change notice, chooses the language from the preference or
    // the device, and selects it.
    static void Initialize();
    static bool Initialized() { return initialized_; }

    // Raised after the selected language changed (after Initialize).
    static engine::Event<>& LanguageChangeEvent();
    static const std::vector<Locale>& AvailableLocales();

    static std::string GetTranslation(LocalizationTable table, std::string_view key);
    static std::string GetTranslation(std::string_view table, std::string_view key);
    static std::string GetTranslation(std::string_view table, std::string_view key,
                                      const std::vector<std::string>& arguments);
    static std::string GetTranslation(LocalizationTable table, std::string_view key,
                                      const std::vector<std::string>& arguments);
    // A text built from a count, the count as {0}: the entry key + "_Zero" for 0 and key + "_One" for 1
    // where the language has one (no sign on a zero change, a singular noun), else key.
    static std::string GetCountTranslation(std::string_view table, std::string_view key, int count);
    static std::string GetCountTranslation(LocalizationTable table, std::string_view key, int count);

    // The number stored for a language.
    static int StoredIndexOf(SystemLanguage language);
    // The language of a stored number (anything outside 0 to 3 is English).
    static SystemLanguage LanguageOfIndex(int index);

private:
    static void ResetState();
    friend class LocalizationManagerReset;

    static inline std::optional<SystemLanguage> _Language;
    static inline bool initialized_ = false;
};
