/*
 * Gives PlaceholderArt a list of placeholder pictures under a root folder and checks which
 * requested pictures it reports. The first tests point the global resource root at a fresh folder
 * and write the list there, or leave it out, before the first request. The last test uses the real
 * content folder and asks the opposite question: that none of the pictures it names is on the
 * list.
 */
#include "core/assets/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"

namespace {

// A content folder of the test's own with the art generator's list of placeholders.
class PlaceholderArtTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-placeholders");
        engine::Resources::SetRoot(root_);
    }
    // The resource root is global, so it goes back to the real content folder; otherwise later
    // tests would read from this test's folder.
    void TearDown() override {
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        HeadlessFixture::TearDown();
    }
    void WriteList(const std::string& text) {
        const std::filesystem::path path = root_ / PlaceholderArt::ListFile;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a request can read it.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

// Of the five requests, two name pictures that are not on the list and one is a repeat, which
// leaves two reports and two warnings. A sprite is matched as atlas, slash and name: ItemAtlas and
// Item_7 give the entry ItemAtlas/Item_7.
TEST_F(PlaceholderArtTest, AListedPictureIsReportedOnceWhenAScreenAsksForIt) {
    WriteList(
        R"({"generatedBy": "artgen", "placeholders": ["Art/BgAtlas/BgAtlas00.jpg", "ItemAtlas/Item_7"]})");
    PlaceholderArt::Requested("Art/AlbumAtlas/AlbumAtlas01.jpg");
    PlaceholderArt::Requested("Art/BgAtlas/BgAtlas00.jpg");
    PlaceholderArt::Requested("Art/BgAtlas/BgAtlas00.jpg");
    PlaceholderArt::RequestedSprite("ItemAtlas", "Item_7");
    PlaceholderArt::RequestedSprite("ItemAtlas", "Item_8");
    const std::vector<std::string> expected{"Art/BgAtlas/BgAtlas00.jpg", "ItemAtlas/Item_7"};
    EXPECT_EQ(PlaceholderArt::Shown(), expected);
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Placeholder picture shown: ItemAtlas/Item_7"));
}

// WriteList is not called, so the root holds no list at all. That counts as normal and logs no
// warning.
TEST_F(PlaceholderArtTest, WithoutAListOrWithABrokenOneNothingIsAPlaceholder) {
    PlaceholderArt::Requested("Art/BgAtlas/BgAtlas00.jpg");
    EXPECT_TRUE(PlaceholderArt::Shown().empty());
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u) << "no generated art";
}

// The text is valid JSON, but the value is a string where a list belongs. The picture asked for
// equals that string, so taking the string as a single entry would show up in Shown.
TEST_F(PlaceholderArtTest, ABrokenListIsIgnoredWithAWarning) {
    WriteList(R"({"placeholders": "Art/x.png"})");
    PlaceholderArt::Requested("Art/x.png");
    EXPECT_TRUE(PlaceholderArt::Shown().empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "is not a list of placeholders"));
}

// The pictures the built screens show are drawn as what they stand for, none as a placeholder: the
// avatars, the characters, the lobby backgrounds, the title's isle, the song picture of a play, the game
// tutorial's pages and the icons of the screens.
using PlaceholderArtContentTest = engine::HeadlessFixture;

TEST_F(PlaceholderArtContentTest, NoPictureABuiltScreenShowsIsAPlaceholder) {
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    // Without a list nothing counts as a placeholder, and every check below would pass without
    // testing anything. So the list has to be there first.
    ASSERT_TRUE(engine::Resources::Exists(PlaceholderArt::ListFile)) << "the generated art";
    std::vector<std::string> shown = {"Art/BgAtlas/BgAtlas00.jpg",
                                      "Art/BgAtlas/BgAtlas01.jpg",
                                      "Art/BgAtlas/BgAtlasDef.jpg",
                                      "Art/BgAtlas/TitleIsland.png",
                                      "Art/GameShowImage/showObj01.png",
                                      "Art/PlayerHead/PlayerHead_Def.png",
                                      "Art/Character/Character_Def.png",
                                      "Art/CharacterHead/CharacterHead_Def.png",
                                      "ScreenAtlas/Icon_CoinTip",
                                      "ScreenAtlas/Icon_Settings",
                                      "ItemAtlas/Item_100004",
                                      "Art/MapBg/BG_0.jpg",
                                      "Art/MapBg/BG_1.jpg",
                                      "BuildingSpriteAtlas/Building_0_0_1",
                                      "MapObjectAtlas/Bubble"};
    for (int id = 0; id <= 3; ++id)
        shown.push_back("Art/PlayerHead/PlayerHead_" + std::to_string(id) + ".png");
    for (int id = 0; id <= 1; ++id) {
        shown.push_back("Art/Character/Character_" + std::to_string(id) + ".png");
        shown.push_back("Art/CharacterHead/CharacterHead_" + std::to_string(id) + ".png");
    }
    for (int page = 1; page <= 3; ++page)
        shown.push_back("Art/Tutorial/T100_" + std::to_string(page) + ".png");
    for (const std::string& picture : shown) {
        // Names that start with Art/ are files and must exist. The others are atlas and sprite,
        // such as ItemAtlas/Item_100004, with no file under that name, so just the list is checked
        // for them.
        if (picture.starts_with("Art/"))
            EXPECT_TRUE(engine::Resources::Exists(picture)) << picture;
        EXPECT_FALSE(PlaceholderArt::IsPlaceholder(picture)) << picture;
    }
}

}  // namespace
