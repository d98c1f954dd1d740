/*
 * Ties together the stored language preference, the string tables and the listeners for language
 * changes. A change updates the chosen language, writes its number to the preferences and then
 * selects it in StringTables, whose own notice is passed on as LanguageChangeEvent. That link
 * exists only after Initialize, though lookups can be made earlier. The text getters go to
 * StringTables each time and fill placeholders afterwards.
 */
#include "core/localization/LocalizationManager.h"

#include "core/base/SingletonReset.h"
#include "core/localization/DeviceLanguage.h"
#include "core/localization/StringTables.h"
#include "core/localization/TextPlaceholders.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/storage/Preferences.h"

namespace {

struct ManagerState {
    engine::Event<> languageChanged;
    engine::ScopedConnection notice;
};

// A local static is built on first use, so other code can subscribe during static initialisation
// whatever the order of the source files.
ManagerState& State() {
    static ManagerState state;
    return state;
}

}  // namespace

// Must stay outside the unnamed namespace: the friend declaration in LocalizationManager names the
// global class, and only that friendship allows taking the address of the private ResetState.
class LocalizationManagerReset {
public:
    LocalizationManagerReset() { SingletonReset::Register(&LocalizationManager::ResetState); }
};

namespace {
const LocalizationManagerReset registerReset;
}  // namespace

// Returns to the state before Initialize and drops the subscribers. The stored preference is left
// alone, so the next Initialize picks the same language up again.
void LocalizationManager::ResetState() {
    _Language.reset();
    initialized_ = false;
    State().notice.Disconnect();
    State().languageChanged.Clear();
}

SystemLanguage LocalizationManager::GameLanguageOf(SystemLanguage deviceLanguage) {
    switch (deviceLanguage) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
            return SystemLanguage::ChineseTraditional;
        case SystemLanguage::ChineseSimplified:
            return SystemLanguage::ChineseSimplified;
        case SystemLanguage::Japanese:
            return SystemLanguage::Japanese;
        default:
            return SystemLanguage::English;
    }
}

SystemLanguage LocalizationManager::Language() {
    if (_Language)
        return *_Language;
    return GameLanguageOf(DeviceLanguage::Current());
}

// The inverse of LanguageOfIndex for the four game languages only. Anything else gets 0,
// Traditional Chinese, so a device language has to pass through GameLanguageOf first.
int LocalizationManager::StoredIndexOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return 2;
        case SystemLanguage::Japanese:
            return 3;
        case SystemLanguage::ChineseSimplified:
            return 1;
        default:
            return 0;
    }
}

SystemLanguage LocalizationManager::LanguageOfIndex(int index) {
    switch (index) {
        case 0:
            return SystemLanguage::ChineseTraditional;
        case 1:
            return SystemLanguage::ChineseSimplified;
        case 3:
            return SystemLanguage::Japanese;
        default:
            return SystemLanguage::English;
    }
}

void LocalizationManager::LanguageSet(SystemLanguage language) {
    _Language = language;
    PreferenceSystem::Store().SetInt(PreferenceKeys::Language, StoredIndexOf(language));
}

// The index is turned into a language and back, so an out-of-range 7 becomes English and selects
// 2. The language is set before Select so that listeners who ask Language() already get the new
// one.
void LocalizationManager::ChangeLanguage(int index) {
    const SystemLanguage language = LanguageOfIndex(index);
    LanguageSet(language);
    StringTables::Select(StoredIndexOf(language));
}

// The notice is connected first so that the selection at the end can reach listeners. On a first
// start the device language is stored at once, and later starts then keep it even if the device
// setting changes.
void LocalizationManager::Initialize() {
    // The string tables are read on first use, so there is nothing to wait for.
    State().notice = StringTables::SelectedLocaleChanged().Connect([] { State().languageChanged.Invoke(); });
    auto& store = PreferenceSystem::Store();
    const int stored = store.GetInt(PreferenceKeys::Language, PreferenceKeys::NotChosen);
    if (stored == PreferenceKeys::NotChosen)
        LanguageSet(GameLanguageOf(DeviceLanguage::Current()));
    else
        _Language = LanguageOfIndex(stored);
    initialized_ = true;
    // Reads the number again because the branch above may just have written it. Going through
    // ChangeLanguage also rewrites an out-of-range stored number as 2.
    ChangeLanguage(store.GetInt(PreferenceKeys::Language, EnglishIndex));
}

engine::Event<>& LocalizationManager::LanguageChangeEvent() {
    return State().languageChanged;
}

const std::vector<Locale>& LocalizationManager::AvailableLocales() {
    return StringTables::AvailableLocales();
}

std::string LocalizationManager::GetTranslation(LocalizationTable table, std::string_view key) {
    return StringTables::Lookup(LocalizationTableName(table), key);
}

std::string LocalizationManager::GetTranslation(std::string_view table, std::string_view key) {
    return StringTables::Lookup(table, key);
}

std::string LocalizationManager::GetTranslation(std::string_view table, std::string_view key,
                                                const std::vector<std::string>& arguments) {
    return TextPlaceholders::Fill(StringTables::Lookup(table, key), arguments);
}

std::string LocalizationManager::GetTranslation(LocalizationTable table, std::string_view key,
                                                const std::vector<std::string>& arguments) {
    return GetTranslation(LocalizationTableName(table), key, arguments);
}

// For count 1 and a key "Day", "Day_One" is tried in the selected language; if that entry is
// missing, or for counts such as 5 or -1, the plain key is used. Find is used for the variant
// because its optional result shows whether the entry exists.
std::string LocalizationManager::GetCountTranslation(std::string_view table, std::string_view key,
                                                     int count) {
    const std::vector<std::string> arguments{std::to_string(count)};
    if (count == 0 || count == 1) {
        const std::string variant = std::string(key) + (count == 0 ? "_Zero" : "_One");
        if (std::optional<std::string> text =
                StringTables::Find(StringTables::SelectedIndex(), table, variant))
            return TextPlaceholders::Fill(*text, arguments);
    }
    return GetTranslation(table, key, arguments);
}

std::string LocalizationManager::GetCountTranslation(LocalizationTable table, std::string_view key,
                                                     int count) {
    return GetCountTranslation(LocalizationTableName(table), key, count);
}
