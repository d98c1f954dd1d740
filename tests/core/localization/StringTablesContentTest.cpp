#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/localization/StringTables.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/text/JsonText.h"

namespace {

const std::filesystem::path kTables = std::filesystem::path(BRIM_CONTENT_DIR) / "Localization";

std::map<std::string, std::string> ReadTable(const std::filesystem::path& file) {
    std::map<std::string, std::string> entries;
    const auto text = engine::TextFile::ReadText(file);
    EXPECT_TRUE(text) << file;
    if (!text)
        return entries;
    std::string error;
    const auto json = engine::JsonText::Parse(*text, &error);
    EXPECT_TRUE(json && json->is_object()) << file << ": " << error;
    if (!json || !json->is_object())
        return entries;
    for (auto it = json->begin(); it != json->end(); ++it) {
        EXPECT_TRUE(it.value().is_string()) << file << ": " << it.key();
        if (it.value().is_string())
            entries.emplace(it.key(), it.value().get<std::string>());
    }
    return entries;
}

// What the game fills into a text: numbered arguments, and the marks "*", "$" and "#" that
// the game texts replace (a "#" in a story line is its line break).
std::multiset<std::string> Slots(const std::string& text) {
    std::multiset<std::string> slots;
    static const std::regex numbered(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), numbered); it != std::sregex_iterator();
         ++it)
        slots.insert(it->str());
    for (char mark : text) {
        if (mark == '*' || mark == '$' || mark == '#')
            slots.insert(std::string(1, mark));
    }
    return slots;
}

// A text with no run of two letters (a rank letter, "R1", "* +$") reads the same everywhere.
bool HasAWord(const std::string& text) {
    static const std::regex numbered(R"(\{\d+\})");
    static const std::regex word("[A-Za-z]{2}");
    return std::regex_search(std::regex_replace(text, numbered, ""), word);
}

// Entries that stay in English in every language: brand names, the word a player types to confirm a
// deletion, the judgement and rank names the charts use, and short marks players read in English in
// every one of these languages.
bool SameOnPurpose(const std::string& table, const std::string& key, const std::string& text) {
    static const std::set<std::string> words = {"Twitter",  "Facebook", "Google", "Apple", "Delete",
                                                "Perfect+", "Perfect",  "Great",  "Good",  "OK",
                                                "NEW",      "Lv.{0}",   "SS",     "SSS"};
    if (words.contains(text))
        return true;
    return table == "MainGame" && key.starts_with("Rank");
}

class StringTablesContentTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        StringTables::ClearCache();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::Resources::SetRoot(previousRoot_);
    }

private:
    std::filesystem::path previousRoot_;
};

TEST_F(StringTablesContentTest, EveryLanguageHasEveryEnglishEntryWithTheSameSlots) {
    std::vector<std::filesystem::path> english;
    for (const auto& entry : std::filesystem::directory_iterator(kTables / "en"))
        english.push_back(entry.path());
    ASSERT_GE(english.size(), 20u);
    const auto& locales = StringTables::AvailableLocales();
    for (int index = 0; index < static_cast<int>(locales.size()); ++index) {
        if (index == StringTables::FallbackIndex)
            continue;
        const std::string code = locales[static_cast<size_t>(index)].code;
        for (const std::filesystem::path& file : english) {
            const std::string table = file.stem().string();
            const std::filesystem::path translated = kTables / code / file.filename();
            ASSERT_TRUE(std::filesystem::is_regular_file(translated)) << translated;
            const auto source = ReadTable(file);
            const auto target = ReadTable(translated);
            for (const auto& [key, text] : source) {
                const auto found = target.find(key);
                ASSERT_NE(found, target.end()) << code << " " << table << " lacks " << key;
                EXPECT_EQ(Slots(found->second), Slots(text)) << code << " " << table << " " << key;
                EXPECT_EQ(found->second.empty(), text.empty()) << code << " " << table << " " << key;
                // The game reads the same entry in that language.
                EXPECT_EQ(StringTables::Find(index, table, key), found->second) << code << " " << table;
            }
            for (const auto& [key, text] : target)
                EXPECT_TRUE(source.contains(key))
                    << code << " " << table << " has " << key << " English lacks";
        }
    }
}

TEST_F(StringTablesContentTest, NoTranslatedEntryIsLeftInEnglish) {
    const auto& locales = StringTables::AvailableLocales();
    for (const auto& entry : std::filesystem::directory_iterator(kTables / "en")) {
        const std::string table = entry.path().stem().string();
        const auto source = ReadTable(entry.path());
        for (int index = 0; index < static_cast<int>(locales.size()); ++index) {
            if (index == StringTables::FallbackIndex)
                continue;
            const std::string code = locales[static_cast<size_t>(index)].code;
            const auto target = ReadTable(kTables / code / entry.path().filename());
            for (const auto& [key, text] : target) {
                const auto english = source.find(key);
                if (english == source.end() || english->second != text || !HasAWord(text) ||
                    SameOnPurpose(table, key, text))
                    continue;
                // An entry may name another entry of its table, which is translated in its place.
                if (text != key && target.contains(text))
                    EXPECT_NE(target.at(text), source.at(text)) << code << " " << table << " " << text;
                else
                    ADD_FAILURE() << code << " " << table << " " << key << " is still English: \"" << text
                                  << "\"";
            }
        }
    }
}

// The characters' names, full names, islands and callings are written in the script of each Chinese and
// Japanese table, as the rows show them beside one another.
TEST_F(StringTablesContentTest, NoCharacterIsNamedInLatinLettersInTheChineseAndJapaneseTables) {
    static const std::regex latin("[A-Za-z]");
    size_t names = 0;
    for (const char* code : {"ja", "zh-TW", "zh-CN"}) {
        for (const auto& [key, text] : ReadTable(kTables / code / "Character.json")) {
            names += key.find("Name_") != std::string::npos ? 1 : 0;
            EXPECT_FALSE(std::regex_search(text, latin))
                << code << " Character " << key << ": \"" << text << "\"";
        }
    }
    EXPECT_GE(names, 3u * 18u);
}

// One thing goes by one name in a language: where an English text of a screen names a building or one
// of the currencies and tickets, its text in each language holds that thing's own name in the language.
TEST_F(StringTablesContentTest, EveryBuildingAndCurrencyGoesByItsOwnNameOnTheScreens) {
    const std::vector<std::string> screens = {"UI",       "Building",      "Achievement", "Tutorial",
                                              "MainGame", "PlayerMission", "IAP",         "Item"};
    auto tablesOf = [&screens](const char* code) {
        std::map<std::string, std::map<std::string, std::string>> tables;
        for (const std::string& table : screens)
            tables[table] = ReadTable(kTables / code / (table + ".json"));
        return tables;
    };
    const auto english = tablesOf("en");
    struct Name {
        std::string table;
        std::string key;
    };
    std::vector<Name> names;
    static const std::regex building(R"(Building_\d+)");
    static const std::regex currency(R"(ItemName_1000\d\d)");
    for (const auto& [key, text] : english.at("Building"))
        if (std::regex_match(key, building))
            names.push_back({"Building", key});
    for (const auto& [key, text] : english.at("Item"))
        if (std::regex_match(key, currency))
            names.push_back({"Item", key});
    ASSERT_GE(names.size(), 20u);
    size_t mentions = 0;
    for (const char* code : {"ja", "zh-TW", "zh-CN"}) {
        const auto translated = tablesOf(code);
        for (const Name& name : names) {
            const std::string& word = english.at(name.table).at(name.key);
            const std::string& own = translated.at(name.table).at(name.key);
            const std::regex mention("\\b" + word + "s?\\b", std::regex::icase);
            for (const std::string& table : screens) {
                for (const auto& [key, text] : english.at(table)) {
                    // (the names themselves: "Star gem" is no gem)
                    if (std::any_of(names.begin(), names.end(), [&](const Name& other) {
                            return other.table == table && other.key == key;
                        }))
                        continue;
                    if (!std::regex_search(text, mention))
                        continue;
                    ++mentions;
                    const std::string& shown = translated.at(table).at(key);
                    EXPECT_NE(shown.find(own), std::string::npos)
                        << code << " " << table << " " << key << " names " << word << " otherwise than \""
                        << own << "\": \"" << shown << "\"";
                }
            }
        }
    }
    EXPECT_GT(mentions, 60u);
}

}  // namespace
