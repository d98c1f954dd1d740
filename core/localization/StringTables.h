#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/Locale.h"
#include "engine/base/Event.h"

// The localisation system: string tables per language read from the built-in resources
// "Localization/<locale code>/<table>.json" (one JSON object of key → text per table, read on first
// use), the ordered list of available languages and the selected one with its change notice.
// A lookup falls back to English, then to the key itself.
class StringTables {
public:
    static constexpr const char* Folder = "Localization/";
    static constexpr int FallbackIndex = 2;  // English

    // Traditional Chinese, Simplified Chinese, English, Japanese, in this order.
    static const std::vector<Locale>& AvailableLocales();
    // The locale of one of the four game languages (Chinese without a script counts as
    // Traditional; anything else as English).
    static int IndexOf(SystemLanguage language);

    // Until something is selected, the device language's locale is.
    static int SelectedIndex();
    static const Locale& SelectedLocale();
    // Selects the locale at `index` (outside the list: English). Raises SelectedLocaleChanged when
    // the selection changes.
    static void Select(int index);
    static engine::Event<>& SelectedLocaleChanged();

    // The entry in one locale, or nothing (the start-up's own texts need no table: StartupTexts).
    static std::optional<std::string> Find(int localeIndex, std::string_view table, std::string_view key);
    // The entry for the selected locale, else in English, else the key.
    static std::string Lookup(std::string_view table, std::string_view key);

    // Forgets every table read so far (the next lookup reads them again).
    static void ClearCache();

    // Key audit (scripted runs and tests): every Lookup from now on also checks that the key is in
    // all four languages; each missing entry ("<table>/<key> (<locales>)") is logged once and kept.
    static void SetAudit(bool audit);
    static const std::vector<std::string>& MissingKeys();
};
