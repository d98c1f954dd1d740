/*
 * Covers the step from a relative name to a path inside a folder, first as pure path joining and
 * then through the data folder that uses such names. Names that would leave the folder give no
 * path; others come back normalized. The last test changes environment variables to see which
 * default folder follows from them, and restores them afterwards.
 */
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SafePath.h"

namespace engine {
namespace {

TEST(SafePathTest, RefusesNamesThatLeaveTheFolder) {
    const std::filesystem::path root = "/data/root";
    // Backslashes count as separators, so "a\..\..\x" climbs just like its slash form. Drive
    // prefixes are refused even without a slash. "." and "a/.." do not climb above the root, but
    // they name the folder itself and no file in it.
    const char* escapes[] = {"",
                             "/etc/passwd",
                             "\\\\server\\share",
                             "..",
                             "../x",
                             "a/../../x",
                             "a/..",
                             "a\\..\\..\\x",
                             "C:/x",
                             "C:x",
                             ".",
                             "./",
                             "//",
                             "a/..\\b"};
    for (const char* name : escapes) {
        EXPECT_FALSE(SafePath::Join(root, name).has_value()) << name;
    }
    // The length is given because a plain literal would end at the null character and arrive as
    // the valid name "a".
    EXPECT_FALSE(SafePath::Join(root, std::string_view("a\0b", 3)).has_value());
}

TEST(SafePathTest, JoinsOrdinaryNamesInsideTheFolder) {
    const std::filesystem::path root = "/data/root";
    // Two dots climb only as a whole component, so "..hidden" and "..." are ordinary names. In
    // "./a//b/" the dot, the doubled slash and the trailing slash drop out, leaving a/b.
    struct Case {
        const char* name;
        const char* joined;
    } cases[] = {{"BRIM_Save.json", "/data/root/BRIM_Save.json"},
                 {"a/b.txt", "/data/root/a/b.txt"},
                 {"a\\b.txt", "/data/root/a/b.txt"},
                 {"./a//b/", "/data/root/a/b"},
                 {"..hidden", "/data/root/..hidden"},
                 {"a/...", "/data/root/a/..."}};
    for (const Case& c : cases) {
        const auto joined = SafePath::Join(root, c.name);
        ASSERT_TRUE(joined.has_value()) << c.name;
        EXPECT_EQ(joined->string(), c.joined);
    }
}

TEST(DataFolderTest, OverrideIsCreatedAndResolvesInsideIt) {
    const auto base = testing::FreshTestFolder();
    const auto folder = base / "nested" / "data";
    // Neither "nested" nor "data" exists yet; setting the override creates both levels.
    DataFolder::SetOverride(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(DataFolder::Resolve("BRIM_Save.json"), folder / "BRIM_Save.json");
    EXPECT_FALSE(DataFolder::Resolve("../BRIM_Save.json").has_value());
    DataFolder::ClearOverride();
}

TEST(DataFolderTest, DefaultFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the text that getenv points to.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/xdg/data/brim"));
    // A relative XDG_DATA_HOME is passed over, so the path is built from HOME instead.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/home/player/.local/share/brim"));

    // The old pointer serves as a flag here and is not read through: null means the variable was
    // unset, which differs from set but empty.
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace engine
