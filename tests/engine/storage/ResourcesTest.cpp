/*
 * Checks how assets below a root folder are found by a relative name, with or without an
 * extension. The fixture builds a small tree in which several files compete for one name and
 * points the shared root at it. The tests then compare the loaded content, or expect nothing for
 * names that are absent or lead out of the root.
 */
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testing::FreshTestFolder() / "content";
        testing::WriteRaw(root_ / "SettingFile" / "BaseSetting.json", "{\"Ver\": 1.0}");
        // Shares its stem with the JSON file: the bare name must give the .json, while this one
        // needs its full name.
        testing::WriteRaw(root_ / "SettingFile" / "BaseSetting.txt", "shadowed");
        // The leading byte order mark must not show up in the loaded text, which is expected to be
        // "notes".
        testing::WriteRaw(root_ / "SettingFile" / "Notes.txt", "\xEF\xBB\xBFnotes");
        testing::WriteRaw(root_ / "SettingFile" / "Exact", "exact");
        testing::WriteRaw(root_ / "Art" / "Icon.png", "png");
        testing::WriteRaw(root_ / "Art" / "Icon.jpg", "jpg");
        // Lies beside the root, so "../outside" would find a real file if names could climb.
        testing::WriteRaw(root_.parent_path() / "outside.json", "secret");
        Resources::SetRoot(root_);
    }
    std::filesystem::path root_;
};

TEST_F(ResourcesTest, FindsByNameWithOrWithoutExtension) {
    struct Case {
        const char* path;
        const char* content;
    } cases[] = {{"SettingFile/BaseSetting", "{\"Ver\": 1.0}"},
                 {"SettingFile/BaseSetting.txt", "shadowed"},
                 {"SettingFile/Notes", "notes"},
                 {"SettingFile/Exact", "exact"},
                 {"Art/Icon", "jpg"},  // alphabetically first of the other extensions
                 {"Art/Icon.png", "png"},
                 {"SettingFile\\BaseSetting", "{\"Ver\": 1.0}"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(Resources::Exists(c.path)) << c.path;
        EXPECT_EQ(Resources::LoadText(c.path), c.content) << c.path;
    }
    EXPECT_EQ(Resources::LoadBytes("Art/Icon.png")->size(), 3u);
}

TEST_F(ResourcesTest, MissingAndEscapingPathsFindNothing) {
    // "SettingFile" exists but is a folder, so it counts as not found too.
    for (const char* path : {"SettingFile/Missing", "SettingFile", "../outside", "../outside.json",
                             "SettingFile/../../outside", "/etc/passwd", ""}) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_FALSE(Resources::LoadBytes(path).has_value()) << path;
    }
}

}  // namespace
}  // namespace engine
