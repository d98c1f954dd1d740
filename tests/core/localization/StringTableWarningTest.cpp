/*
 * Looks texts up in a small content folder and checks both the text returned and the warnings
 * logged. Language 0 is zh-TW here, so a lookup tries that table, then English, then returns the
 * key itself. Files are written before the first lookup of a test, because tables are cached once
 * read. The content root and the cache are shared by the whole process, so each test sets them and
 * puts them back.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestFolder.h"

#include <fstream>
#include <string>

#include "core/localization/StringTables.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

// String tables of a content folder of the test's own: English "UI" and Traditional Chinese "UI".
class StringTableWarningTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-localization");
        Write("en/UI.json", R"({"Notice": "Notice", "Title": "Title"})");
        // The 7 is valid JSON but not text, so this table loads while its Title counts as missing.
        Write("zh-TW/UI.json", R"({"Notice": "提示", "Title": 7})");
        engine::Resources::SetRoot(root_);
        StringTables::ClearCache();
        StringTables::Select(0);
    }
    void TearDown() override {
        // Tables read from this folder must not answer lookups made under the restored root.
        StringTables::ClearCache();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        HeadlessFixture::TearDown();
    }

    void Write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = root_ / "Localization" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    size_t WarningsMentioning(const std::string& text) {
        size_t count = 0;
        for (const auto& line : Log().Lines(engine::LogLevel::Warning))
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::filesystem::path root_;
};

TEST_F(StringTableWarningTest, AMissingTableWarnsOnceAndFallsBackToEnglishThenTheKey) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(StringTables::Lookup("UI", "Notice"), "提示");
        EXPECT_EQ(StringTables::Lookup("Item", "Item_1"), "Item_1");
    }
    EXPECT_EQ(WarningsMentioning("Localization/zh-TW/Item"), 1u);
    EXPECT_EQ(WarningsMentioning("Localization/en/Item"), 1u);
    EXPECT_EQ(WarningsMentioning("Localization/zh-TW/UI"), 1u) << "its entry that is not text";
    EXPECT_EQ(StringTables::Lookup("UI", "Title"), "Title");
    // Two warnings for the Item tables and one for the Title that is not text; repeated lookups
    // add none.
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 3u);
}

TEST_F(StringTableWarningTest, ABrokenOrDeepTableWarnsAndItsEntriesFallBack) {
    Write("zh-TW/UI.json", R"({"Title": "標題",)");
    // The 90,000 nested arrays are well formed, so it is their depth that gets the table refused.
    // With both tables unusable, the "Title" returned below is the key.
    Write("en/UI.json", R"({"Title": )" + std::string(90'000, '[') + std::string(90'000, ']') + "}");
    EXPECT_EQ(StringTables::Lookup("UI", "Title"), "Title");
    EXPECT_EQ(WarningsMentioning("Localization/zh-TW/UI is not a JSON object"), 1u);
    EXPECT_EQ(WarningsMentioning("Localization/en/UI is not a JSON object"), 1u);
}

TEST_F(StringTableWarningTest, TheKeyAuditNamesEachKeyMissingInSomeLanguageOnce) {
    Write("zh-CN/UI.json", R"({"Notice": "提示", "Title": "标题"})");
    Write("ja/UI.json", R"({"Notice": "お知らせ", "Title": "タイトル"})");
    EXPECT_EQ(StringTables::Lookup("UI", "Absent"), "Absent");
    EXPECT_TRUE(StringTables::MissingKeys().empty()) << "only an audit collects them";
    StringTables::SetAudit(true);
    for (int i = 0; i < 2; ++i) {
        StringTables::Lookup("UI", "Notice");
        StringTables::Lookup("UI", "Title");
        StringTables::Lookup("UI", "Absent");
    }
    StringTables::SetAudit(false);
    // Keys stand in the order they were first missed, languages in the order of the locales.
    const std::vector<std::string> expected{"UI/Title (zh-TW)", "UI/Absent (zh-TW, zh-CN, en, ja)"};
    EXPECT_EQ(StringTables::MissingKeys(), expected) << "Title is not text in zh-TW";
    // Absent was looked up three times, once before the audit and twice during it.
    EXPECT_EQ(WarningsMentioning("has no entry Absent"), 1u);
}

}  // namespace
