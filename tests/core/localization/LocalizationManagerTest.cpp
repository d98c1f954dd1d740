/*
 * Checks how the game language is chosen, stored, changed and announced, and how texts are looked
 * up and filled. The first start takes the language from the device and stores it as a number;
 * later starts follow the stored number. Translations then come from the table of the selected
 * language, fall back to English and finally to the key itself. Separate tests cover the
 * placeholder filling and the mapping from locale names to languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/localization/DeviceLanguage.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/StringTables.h"
#include "core/localization/TextPlaceholders.h"
#include "core/settings/PreferenceKeys.h"
#include "engine/base/FrameHooks.h"
#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"
#include "tests/core/localization/LocalizationTestFixture.h"

namespace {

using LocalizationManagerTest = LocalizationTestFixture;

TEST_F(LocalizationManagerTest, FirstStartChoosesFromTheDeviceAndStoresTheChoice) {
    struct Case {
        SystemLanguage device;
        SystemLanguage chosen;
        int stored;
        const char* loadingText;
    };
    // The stored numbers are 0 for Traditional Chinese, 1 for Simplified Chinese, 2 for English
    // and 3 for Japanese. Korean has no texts here and ends up as English, and plain Chinese
    // becomes Traditional.
    const Case cases[] = {
        {SystemLanguage::Korean, SystemLanguage::English, 2, "Loading"},
        {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional, 0, "載入中"},
        {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional, 0, "載入中"},
        {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified, 1, "加载中"},
        {SystemLanguage::Japanese, SystemLanguage::Japanese, 3, "読み込み中"},
        {SystemLanguage::Other, SystemLanguage::English, 2, "Loading"},
    };
    for (const auto& c : cases) {
        // Each row has to look like a first start, so the state kept by the previous row and its
        // stored choice are cleared before the device language is set.
        engine::FrameHooks::RunResetHooks();
        Store().DeleteAll();
        DeviceLanguage::SetOverride(c.device);
        EXPECT_EQ(LocalizationManager::Language(), c.chosen);
        // Asking for the language already gives the right answer but must not store it; the key is
        // written by Initialize().
        EXPECT_FALSE(Store().HasKey(PreferenceKeys::Language));

        LocalizationManager::Initialize();
        EXPECT_EQ(LocalizationManager::Language(), c.chosen);
        // The default of -1 tells a missing key from a stored 0, which is Traditional Chinese.
        EXPECT_EQ(Store().GetInt(PreferenceKeys::Language, -1), c.stored);
        EXPECT_EQ(LocalizationManager::GetTranslation(LocalizationTable::Com, "Loading"), c.loadingText);
    }
}

TEST_F(LocalizationManagerTest, StoredChoiceWinsOverTheDeviceAndBadValuesBecomeEnglish) {
    struct Case {
        int stored;
        SystemLanguage chosen;
        int rewritten;
    };
    // Numbers outside 0 to 3, such as 7 and -5, become English, and the stored value is rewritten
    // as 2 so that the store agrees with what is shown.
    const Case cases[] = {{3, SystemLanguage::Japanese, 3},
                          {1, SystemLanguage::ChineseSimplified, 1},
                          {0, SystemLanguage::ChineseTraditional, 0},
                          {7, SystemLanguage::English, 2},
                          {-5, SystemLanguage::English, 2}};
    for (const auto& c : cases) {
        engine::FrameHooks::RunResetHooks();
        // None of the valid rows expects the English that a Korean device would lead to, so they
        // pass only if the stored number is used.
        DeviceLanguage::SetOverride(SystemLanguage::Korean);
        Store().SetInt(PreferenceKeys::Language, c.stored);
        LocalizationManager::Initialize();
        EXPECT_EQ(LocalizationManager::Language(), c.chosen) << c.stored;
        EXPECT_EQ(Store().GetInt(PreferenceKeys::Language), c.rewritten) << c.stored;
        EXPECT_EQ(StringTables::SelectedIndex(), c.rewritten) << c.stored;
    }
}

TEST_F(LocalizationManagerTest, ChangeLanguageSelectsThenAnnouncesOnce) {
    LocalizationManager::Initialize();
    std::vector<std::string> seen;
    // The listener reads a text at the moment it is called, so the recorded words show that the
    // new table was selected before the announcement. The connection is declared after the list it
    // writes to and is therefore destroyed first.
    engine::ScopedConnection connection = LocalizationManager::LanguageChangeEvent().Connect(
        [&] { seen.push_back(LocalizationManager::GetTranslation("UI", "Notice")); });

    // The first call announces Japanese, the repeat is silent, and the out-of-range 9 turns into
    // English and announces that: two entries from three calls.
    LocalizationManager::ChangeLanguage(3);
    LocalizationManager::ChangeLanguage(3);
    LocalizationManager::ChangeLanguage(9);
    EXPECT_EQ(seen, (std::vector<std::string>{"お知らせ", "Notice"}));
    EXPECT_EQ(Store().GetInt(PreferenceKeys::Language), 2);
    EXPECT_EQ(LocalizationManager::Language(), SystemLanguage::English);
}

TEST_F(LocalizationManagerTest, NoAnnouncementBeforeInitialize) {
    int announced = 0;
    engine::ScopedConnection connection =
        LocalizationManager::LanguageChangeEvent().Connect([&] { ++announced; });
    LocalizationManager::ChangeLanguage(0);
    EXPECT_EQ(announced, 0);
    // The change itself works before Initialize(), as the Traditional Chinese text shows; just the
    // announcement is held back.
    EXPECT_EQ(LocalizationManager::GetTranslation(LocalizationTable::UI, "Notice"), "提示");
}

TEST_F(LocalizationManagerTest, MissingEntriesFallBackToEnglishThenTheKey) {
    // Tables of their own: the shipped ones have every entry in every language.
    const std::filesystem::path content =
        engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-localization");
    std::filesystem::create_directories(content / "Localization/en");
    std::filesystem::create_directories(content / "Localization/zh-TW");
    // English gets two entries and Traditional Chinese one, which leaves "Attribute_Stamina" to be
    // found through the fallback. Both streams are temporaries that close at the end of their
    // statement, so the files are complete before the root changes.
    std::ofstream(content / "Localization/en/UI.json")
        << R"({"Notice": "Notice", "Attribute_Stamina": "Stamina"})";
    std::ofstream(content / "Localization/zh-TW/UI.json") << R"({"Notice": "提示"})";
    engine::Resources::SetRoot(content);
    // Tables already read from the earlier root could otherwise still answer the lookups below.
    StringTables::ClearCache();

    LocalizationManager::Initialize();
    LocalizationManager::ChangeLanguage(0);
    // The four lookups go down the fallback in order: the selected language, then English, then
    // the key for an unknown entry, and the key again for an unknown table.
    EXPECT_EQ(LocalizationManager::GetTranslation("UI", "Notice"), "提示");
    EXPECT_EQ(LocalizationManager::GetTranslation("UI", "Attribute_Stamina"), "Stamina");
    EXPECT_EQ(LocalizationManager::GetTranslation("UI", "NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(LocalizationManager::GetTranslation("NoSuchTable", "Anything"), "Anything");
}

TEST_F(LocalizationManagerTest, ArgumentsFillTheNumberedPlaceholders) {
    LocalizationManager::Initialize();
    EXPECT_EQ(LocalizationManager::GetTranslation(LocalizationTable::UI, "Format_DH", {"01", "02"}),
              "01d 02h");
    EXPECT_EQ(LocalizationManager::GetTranslation("IAP", "BuyChart", {"Hard"}), "Unlock the Hard chart?");
    LocalizationManager::ChangeLanguage(3);
    EXPECT_EQ(LocalizationManager::GetTranslation("UI", "Format_MS", {"05", "09"}), "05分09秒");
}

// A text built from a count reads right for none, one and many: no sign on a zero change, a singular
// noun for one in English, the same words in a language without plurals.
TEST_F(LocalizationManagerTest, ACountReadsRightForNoneOneAndMany) {
    LocalizationManager::Initialize();
    struct Case {
        int language;
        const char* table;
        const char* key;
        int count;
        const char* shown;
    };
    // The caller passes a cost as a positive count and the text brings the minus sign: 5 shows
    // "-5" but 0 shows plain "0". In English a count of 1 selects "hunt" and 3 selects "hunts".
    const Case cases[] = {
        {2, "Achievement", "AchType_0", 1, "Finish 1 hunt"},
        {2, "Achievement", "AchType_0", 3, "Finish 3 hunts"},
        {2, "Achievement", "AchType_4", 1, "Hold the Shell festival 1 time"},
        {2, "Achievement", "AchType_4", 2, "Hold the Shell festival 2 times"},
        {2, "Achievement", "AchType_3", 1, "Reach island level 1"},
        {2, "UI", "ButtonStartWork_CostStamina", 0, "Stamina 0"},
        {2, "UI", "ButtonStartWork_CostStamina", 5, "Stamina -5"},
        {2, "UI", "BuildingStart_CostStamina", 0, "Start  Stamina 0"},
        {3, "Achievement", "AchType_0", 1, "狩りを1回完了する"},
        {3, "UI", "ButtonStartWork_CostStamina", 0, "スタミナ 0"},
        {0, "Achievement", "AchType_4", 1, "舉辦貝殼祭1次"},
        {1, "UI", "BuildingStart_CostStamina", 0, "开始  体力 0"},
    };
    for (const Case& c : cases) {
        LocalizationManager::ChangeLanguage(c.language);
        EXPECT_EQ(LocalizationManager::GetCountTranslation(c.table, c.key, c.count), c.shown)
            << c.key << " " << c.count << " in " << c.language;
    }
}

TEST(TextPlaceholdersTest, FillsNumberedPlaceholders) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* filled;
    };
    // A number without a matching argument stays as written, as do a name in braces and a brace
    // that is never closed. Doubled braces become single ones and their content is not filled, so
    // "{{0}}" gives "{0}". The digits are read as one number: {10} is the eleventh argument, not
    // {1} followed by a zero.
    const Case cases[] = {
        {"{0} and {1}", {"a", "b"}, "a and b"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{{0}} braces", {"a"}, "{0} braces"},
        {"{x} {0", {"a"}, "{x} {0"},
        {"no placeholders", {}, "no placeholders"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextPlaceholders::Fill(c.text, c.arguments), c.filled) << c.text;
}

TEST(DeviceLanguageTest, LocaleNamesMapToLanguages) {
    struct Case {
        const char* name;
        SystemLanguage language;
    };
    // For Chinese the script or region decides: Hant, TW and HK mean Traditional, Hans and CN mean
    // Simplified, and "zh" alone stays undecided as Chinese. Encoding and modifier suffixes do not
    // affect the result. "de_DE" names a real language without an entry of its own and gives
    // Other, while "C" names no language and gives Unknown.
    const Case cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans-SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"en_GB.UTF-8@euro", SystemLanguage::English},
        {"de_DE", SystemLanguage::Other},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceLanguage::FromLocaleName(c.name), c.language) << c.name;
}

}  // namespace
