/*
 * Finds texts by locale, table and key, reading a table when it is first asked for and keeping it
 * in one shared state. Lookup tries the selected locale, then English, then gives back the key;
 * both tries go through Find, which also asks StartupTexts. The selected locale comes from the
 * device until Select sets one. With the audit on, Lookup first checks the key in all the locales,
 * which loads that table for each of them.
 */
#include "core/localization/StringTables.h"

#include <map>
#include <set>
#include <unordered_map>

#include "core/base/SingletonReset.h"
#include "core/localization/DeviceLanguage.h"
#include "core/localization/StartupTexts.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/text/JsonText.h"

namespace {

using Table = std::unordered_map<std::string, std::string>;

// The state shared by the functions below. The audit set and the table maps use std::less<>, so
// they can be searched with a string_view without building a string.
struct TableState {
    // -1 means nothing is selected; SelectedIndex then asks for the device language.
    int selected = -1;
    bool audit = false;
    // Keys the audit checked ("<table>/<key>"), and the ones missing somewhere.
    std::set<std::string, std::less<>> audited;
    std::vector<std::string> missing;
    // Per locale index: table name → entries (empty when the table has no file).
    std::map<int, std::map<std::string, Table, std::less<>>> loaded;
    engine::Event<> changed;
};

// A local static is built on first use, so it is ready even when called while other static objects
// are still being set up.
TableState& State() {
    static TableState state;
    return state;
}

// Puts the state back to its starting values and drops the event's listeners without calling them.
// The comma expression exists to run the registration during static initialisation.
const bool registerReset = (SingletonReset::Register([] {
                                State().selected = -1;
                                State().loaded.clear();
                                State().audit = false;
                                State().audited.clear();
                                State().missing.clear();
                                State().changed.Clear();
                            }),
                            true);

// Gives an empty table when the file is missing or is not a JSON object, so callers need no error
// path: each key is then simply not found and Lookup falls back.
Table ReadTable(const Locale& locale, std::string_view name) {
    Table table;
    const std::string path = std::string(StringTables::Folder) + locale.code + "/" + std::string(name);
    // Read once per locale and table, so each of these warnings comes once.
    const bool english = locale.code == StringTables::AvailableLocales()[StringTables::FallbackIndex].code;
    const std::string fallback = english ? "its keys are shown as they are" : "English is shown instead";
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("String table " + path + " is missing; " + fallback);
        return table;
    }
    std::string error;
    auto json = engine::JsonText::Parse(*text, &error);
    if (!json || !json->is_object()) {
        engine::Log::Warning("String table " + path + " is not a JSON object (" +
                             (json ? std::string("found ") + json->type_name() : error) + "); " + fallback);
        return table;
    }
    // Entries that are not strings are left out and counted, so one warning covers them all. With
    // {"a": "x", "b": 3} the table holds "a", and "b" counts as skipped.
    size_t skipped = 0;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.value().is_string())
            table.emplace(it.key(), it.value().get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0)
        engine::Log::Warning("String table " + path + ": " + std::to_string(skipped) +
                             " entries are not text; " + fallback);
    return table;
}

// An empty result is stored too, so a missing file is not read again until the cache is cleared.
// The reference stays valid while other tables are added, since map nodes do not move, but ends
// with ClearCache or a reset. The index must be valid.
const Table& TableOf(int localeIndex, std::string_view name) {
    auto& tables = State().loaded[localeIndex];
    auto found = tables.find(name);
    if (found == tables.end()) {
        const Locale& locale = StringTables::AvailableLocales()[static_cast<size_t>(localeIndex)];
        found = tables.emplace(std::string(name), ReadTable(locale, name)).first;
    }
    return found->second;
}

bool ValidIndex(int index) {
    return index >= 0 && index < static_cast<int>(StringTables::AvailableLocales().size());
}

}  // namespace

const std::vector<Locale>& StringTables::AvailableLocales() {
    static const std::vector<Locale> locales{
        {"zh-TW", "繁體中文", SystemLanguage::ChineseTraditional},
        {"zh-CN", "简体中文", SystemLanguage::ChineseSimplified},
        {"en", "English", SystemLanguage::English},
        {"ja", "日本語", SystemLanguage::Japanese},
    };
    return locales;
}

// The numbers are positions in AvailableLocales, so a change of order there has to be made here as
// well.
int StringTables::IndexOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
            return 0;
        case SystemLanguage::ChineseSimplified:
            return 1;
        case SystemLanguage::Japanese:
            return 3;
        default:
            return FallbackIndex;
    }
}

int StringTables::SelectedIndex() {
    // The device's locale is stored once worked out, so later calls keep it until Select or a
    // reset.
    if (!ValidIndex(State().selected))
        State().selected = IndexOf(DeviceLanguage::Current());
    return State().selected;
}

const Locale& StringTables::SelectedLocale() {
    return AvailableLocales()[static_cast<size_t>(SelectedIndex())];
}

void StringTables::Select(int index) {
    if (!ValidIndex(index))
        index = FallbackIndex;
    if (State().selected == index)
        return;
    // Stored before the event is raised, so listeners that call Lookup already get the new
    // language.
    State().selected = index;
    State().changed.Invoke();
}

engine::Event<>& StringTables::SelectedLocaleChanged() {
    return State().changed;
}

std::optional<std::string> StringTables::Find(int localeIndex, std::string_view table, std::string_view key) {
    if (!ValidIndex(localeIndex))
        return std::nullopt;
    const Table& entries = TableOf(localeIndex, table);
    auto found = entries.find(std::string(key));
    // The start-up texts come second, so an entry in the table wins over the built-in one.
    if (found == entries.end())
        return StartupTexts::Find(localeIndex, table, key);
    return found->second;
}

namespace {

// Goes through Find, so a key that StartupTexts knows counts as present. A key lacking in two
// languages is kept as, say, "UI/Title (zh-CN, ja)".
void Audit(std::string_view table, std::string_view key) {
    TableState& state = State();
    std::string name = std::string(table) + "/" + std::string(key);
    if (state.audited.contains(name))
        return;
    std::string absent;
    for (size_t i = 0; i < StringTables::AvailableLocales().size(); ++i) {
        if (!StringTables::Find(static_cast<int>(i), table, key))
            absent += (absent.empty() ? "" : ", ") + StringTables::AvailableLocales()[i].code;
    }
    if (!absent.empty()) {
        engine::Log::Warning("String table " + std::string(table) + " has no entry " + std::string(key) +
                             " in " + absent);
        state.missing.push_back(name + " (" + absent + ")");
    }
    // Last, because the move empties the name that the missing list still needed.
    state.audited.insert(std::move(name));
}

}  // namespace

std::string StringTables::Lookup(std::string_view table, std::string_view key) {
    if (State().audit)
        Audit(table, key);
    if (auto text = Find(SelectedIndex(), table, key))
        return *text;
    if (auto text = Find(FallbackIndex, table, key))
        return *text;
    return std::string(key);
}

void StringTables::ClearCache() {
    // The selection and the audit's results stay as they are.
    State().loaded.clear();
}

void StringTables::SetAudit(bool audit) {
    State().audit = audit;
}

const std::vector<std::string>& StringTables::MissingKeys() {
    return State().missing;
}
