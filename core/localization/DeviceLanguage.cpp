/*
 * Works out the language from an override or, failing that, from the process's locale variables. A
 * locale name is normalised, cut down to its language part and matched, with Chinese split further
 * by script or region.
 */
#include "core/localization/DeviceLanguage.h"

#include <cstdlib>
#include <string>

#include "core/base/SingletonReset.h"

namespace {

std::optional<SystemLanguage> languageOverride;

// The comma expression yields true, so the registration runs as this constant's initializer,
// during static initialization.
const bool registerReset = (SingletonReset::Register([] { languageOverride.reset(); }), true);

// Changes ASCII letters only, whatever the C locale; "zh-Hant-TW" becomes "zh_hant_tw".
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c == '-')
            c = '_';
    }
    return lowered;
}

SystemLanguage ChineseVariant(std::string_view rest) {
    // rest is what follows "zh": "", "_tw", "_hant_tw", "_cn", "_hans", "_sg" …
    if (rest.empty())
        return SystemLanguage::Chinese;
    // Script is searched for anywhere but region only at the start, so "_hans_hk" is not taken as
    // Hong Kong and ends up Simplified.
    if (rest.find("hant") != std::string_view::npos || rest.starts_with("_tw") || rest.starts_with("_hk") ||
        rest.starts_with("_mo"))
        return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string_view::npos || rest.starts_with("_cn") || rest.starts_with("_sg"))
        return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

void DeviceLanguage::SetOverride(std::optional<SystemLanguage> language) {
    languageOverride = language;
}

SystemLanguage DeviceLanguage::FromLocaleName(std::string_view name) {
    std::string locale = Lowered(name);
    // Drop the encoding and modifier: "zh_tw.utf_8@euro" → "zh_tw".
    if (size_t cut = locale.find_first_of(".@"); cut != std::string::npos)
        locale.resize(cut);
    if (locale.empty() || locale == "c" || locale == "posix")
        return SystemLanguage::Unknown;
    // Both views point into locale, which must stay unchanged from here on.
    const std::string_view view(locale);
    const std::string_view language = view.substr(0, view.find('_'));
    if (language == "zh")
        return ChineseVariant(view.substr(2));
    if (language == "en")
        return SystemLanguage::English;
    if (language == "ja")
        return SystemLanguage::Japanese;
    if (language == "ko")
        return SystemLanguage::Korean;
    return SystemLanguage::Other;
}

SystemLanguage DeviceLanguage::Current() {
    if (languageOverride)
        return *languageOverride;
    // The first non-empty variable decides, even when it gives Unknown: LC_ALL "C" hides LANG
    // "ja_JP".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return FromLocaleName(value);
    }
    return SystemLanguage::Unknown;
}
