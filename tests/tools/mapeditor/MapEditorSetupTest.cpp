/*
 * Checks what the editor needs before it can show a map: its text table in four languages, the
 * tips built from that table, the command line and the folder the layouts live in. The text table
 * and option tests use no fixture, while the tip and folder tests build on StoreFixture, and the
 * folder tests write their files below its `folder`. The language choice and the data folder
 * override are shared by the whole process, so a test sets the one it depends on before it reads a
 * result.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/DataFolder.h"
#include "engine/text/JsonText.h"
#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/scene/MapEditorOptions.h"
#include "tools/mapeditor/store/MapEditorLayoutFolder.h"
#include "tools/mapeditor/store/MapEditorTexts.h"

namespace mapeditor_test {
namespace {

namespace fs = std::filesystem;

// Returns the keys of one language's table and checks on the way that each value is a non-empty
// string. Text that does not parse, or is not a JSON object, gives an empty set without a failure
// here, so the caller has to notice it.
std::set<std::string> KeysOf(const std::string& language) {
    const std::string text = ReadFile(fs::path(BRIM_CONTENT_DIR) / "Localization" / language /
                                      (std::string(MapEditorTexts::Table) + ".json"));
    const auto json = engine::JsonText::Parse(text);
    std::set<std::string> keys;
    if (json && json->is_object()) {
        for (const auto& [key, value] : json->items()) {
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << language << " " << key;
            keys.insert(key);
        }
    }
    return keys;
}

TEST(MapEditorTextsTest, TheEditorsTableHasEveryTextInAllFourLanguages) {
    const std::set<std::string> traditional = KeysOf("zh-TW");
    // Without this floor, four unreadable tables would give four equal empty sets and the
    // comparison below would pass.
    ASSERT_GT(traditional.size(), 100u);
    for (const char* language : {"zh-CN", "en", "ja"})
        EXPECT_EQ(KeysOf(language), traditional) << language;
}

TEST_F(StoreFixture, TipsAreMadeFromTheKindsLabel) {
    StringTables::Select(0);
    EXPECT_EQ(MapEditorTexts::IdFormatError(eMapEditKind::Building), "建築ID 格式錯誤");
    EXPECT_EQ(MapEditorTexts::IdDuplicate(eMapEditKind::DramaPoint), "劇情點ID 重複");
    EXPECT_EQ(MapEditorTexts::PositionFormatError(eMapEditKind::GameTaskPoint), "遊戲任務點位置 格式錯誤");
    EXPECT_EQ(MapEditorTexts::Removed(eMapEditKind::HuntArea, 7), "狩獵場 7 移除成功");
    EXPECT_EQ(MapEditorTexts::NotFound(eMapEditKind::AreaPoint, 7), "區域生成點 7 不存在 移除失敗");
    // The tip follows the language selected at the time of the call, so the same function now
    // answers in English.
    StringTables::Select(2);
    EXPECT_EQ(MapEditorTexts::Removed(eMapEditKind::Area, 3), "Area 3 removed");
}

TEST(MapEditorOptionsTest, TheCommandLineNamesTheLayoutFolderAndTheRunsShape) {
    const char* argv[] = {"brim_mapeditor", "--layouts",  "/tmp/islands", "--headless", "--frames", "40",
                          "--script",       "run.script", "--language",   "ja"};
    // The count of 10 includes the program name. No argument names a content folder, so the third
    // parameter is what contentDirectory holds afterwards.
    const auto parsed = MapEditorOptions::Parse(10, argv, "content");
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_EQ(parsed.options->layoutsDirectory, "/tmp/islands");
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 40);
    EXPECT_EQ(parsed.options->scriptPath, "run.script");
    EXPECT_EQ(parsed.options->contentDirectory, "content");
    EXPECT_EQ(MapEditorOptions::LanguageIndex(parsed.options->language), 3);
    // A negative frame count, an option without its value, an unknown language and an unknown
    // option each leave `options` empty. These arrays have no closing null pointer, so the parser
    // has to stop at the count.
    for (std::vector<const char*> bad : {std::vector<const char*>{"e", "--frames", "-1"},
                                         {"e", "--layouts"},
                                         {"e", "--language", "fr"},
                                         {"e", "--what"}})
        EXPECT_FALSE(
            MapEditorOptions::Parse(static_cast<int>(bad.size()), bad.data(), "c").options.has_value());
}

class MapEditorLayoutFolderTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::DataFolder::SetOverride(folder / "data");
    }
    // Undone in the reverse order of SetUp, so the override is gone before the base fixture cleans
    // up and does not reach a later test.
    void TearDown() override {
        engine::DataFolder::ClearOverride();
        StoreFixture::TearDown();
    }
};

// Without a folder named, the editor works on the layouts the game loads: the text-asset folder of the
// content folder named, never a copy in the data folder, and never the source tree's content.
TEST_F(MapEditorLayoutFolderTest, TheDefaultFolderIsTheContentsOwnLayoutsAndNeverTheSourceTrees) {
    const fs::path content = folder / "content";
    fs::create_directories(content / "TextAsset");
    WriteFile(content / "TextAsset/MapData_0.json", "{\"ID\": 0}");
    const auto prepared = MapEditorLayoutFolder::PrepareDefault(content, folder / "source" / "content");
    ASSERT_TRUE(prepared.has_value());
    EXPECT_EQ(*prepared, content / "TextAsset");
    EXPECT_EQ(ReadFile(*prepared / "MapData_0.json"), "{\"ID\": 0}") << "the game's own file, untouched";
    EXPECT_FALSE(fs::exists(folder / "data" / "MapEditor")) << "no private copy";
    // A content folder without layouts yet gets its folder.
    const fs::path bare = folder / "bare";
    fs::create_directories(bare);
    EXPECT_EQ(MapEditorLayoutFolder::PrepareDefault(bare, ""), std::optional<fs::path>(bare / "TextAsset"));
    // The source tree's content, named either way, is refused.
    EXPECT_FALSE(MapEditorLayoutFolder::PrepareDefault(content, content).has_value());
    // As text this path differs from `content`, yet it names the same folder, so a plain
    // comparison of the two strings would let it through.
    EXPECT_FALSE(MapEditorLayoutFolder::PrepareDefault(folder / "." / "content", content).has_value());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "never edited in place"));
}

TEST_F(MapEditorLayoutFolderTest, ANamedFolderIsCreatedWhenMissing) {
    const fs::path named = folder / "islands" / "mine";
    // Both levels, `islands` and `mine`, are missing here and are created in one call.
    EXPECT_EQ(MapEditorLayoutFolder::Prepare(named), std::optional<fs::path>(named));
    EXPECT_TRUE(fs::is_directory(named));
    // A path taken by a regular file cannot become a folder, so the result is empty.
    WriteFile(folder / "a-file", "x");
    EXPECT_FALSE(MapEditorLayoutFolder::Prepare(folder / "a-file").has_value());
}

}  // namespace
}  // namespace mapeditor_test
