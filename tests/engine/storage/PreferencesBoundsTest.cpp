#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageTestFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/Preferences.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

// A preferences file with one entry whose value nests arrays 90,000 deep (about 180 KB).
std::string DeepPreferences() {
    constexpr size_t levels = 90'000;
    return R"({"Language": {"int": 2}, "Deep": {"string": )" + std::string(levels, '[') +
           std::string(levels, ']') + "}}";
}

TEST(PreferencesBoundsTest, ADeeplyNestedEntryIsDroppedAndTheFileKeptAside) {
    const std::filesystem::path folder = testing::FreshTestFolder();
    const std::filesystem::path file = folder / Preferences::FileName;
    const std::string deep = DeepPreferences();
    testing::WriteRaw(file, deep);

    LogCapture log;
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("Deep"));
    EXPECT_EQ(preferences.GetInt("Language"), 2);
    EXPECT_GE(log.Count(LogLevel::Warning), 1u);

    // Kept aside under a name of its own, so the next start does not read it again.
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != file && testing::ReadRaw(entry.path()) == deep)
            ++copies;
    }
    EXPECT_EQ(copies, 1);
    EXPECT_NE(testing::ReadRaw(file), deep);
    preferences.SetInt("fresh", 1);
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
}

struct BadEntryCase {
    const char* name;
    std::string entry;
};

// An entry that is no JSON within the bounds (the profile's text with invalid UTF-8 in it, or grown
// past the size bound) costs that entry alone: the settings and the song records stay.
TEST(PreferencesBoundsTest, AnEntryThatIsNoJsonWithinTheBoundsCostsOnlyItself) {
    const std::filesystem::path folder = testing::FreshTestFolder();
    const std::filesystem::path file = folder / Preferences::FileName;
    const BadEntryCase cases[] = {
        {"invalid UTF-8 in the profile",
         "\"LocalSaveFile\": {\"string\": \"{\\\"NickName\\\": \\\"Ann\xC3\x28\\\"}\"}"},
        {"a profile over the size bound",
         R"("LocalSaveFile": {"string": ")" + std::string(JsonText::MaxTextBytes, 'a') + R"("})"},
        {"invalid UTF-8 in a name", "\"Local\xFF\": {\"int\": 1}"},
        {"a broken escape", R"("LocalSaveFile": {"string": "\x"})"},
    };
    for (const BadEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string document = std::string(R"({"Language": {"int": 2}, )") + c.entry +
                                     R"(, "SongLibRecord": {"string": "records"}})";
        testing::WriteRaw(file, document);
        LogCapture log;
        Preferences preferences(file);
        EXPECT_EQ(preferences.Keys(), (std::vector<std::string>{"Language", "SongLibRecord"}));
        EXPECT_EQ(preferences.GetInt("Language"), 2);
        EXPECT_EQ(preferences.GetString("SongLibRecord"), "records");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "it is dropped"));
        // Whole, aside; the values themselves are never logged.
        EXPECT_EQ(KeptAside::Newest(file), document);
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "NickName"));

        log.Clear();
        Preferences restarted(file);
        EXPECT_EQ(restarted.Keys(), preferences.Keys());
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    }
}

TEST(PreferencesBoundsTest, NumbersBeyondTheirTypeAreNotLoadedAsOtherValues) {
    const std::filesystem::path folder = testing::FreshTestFolder();
    const std::filesystem::path file = folder / Preferences::FileName;
    for (const char* entry :
         {R"("Volume": {"float": 1e300})", R"("Volume": {"float": -3.5e38})",
          R"("Volume": {"int": 18446744073709551615})", R"("Volume": {"int": 4294967295})"}) {
        testing::WriteRaw(file, std::string("{\"Language\": {\"int\": 2}, ") + entry + "}");
        LogCapture log;
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("Volume")) << entry;
        EXPECT_GE(log.Count(LogLevel::Warning), 1u) << entry;
        // Whatever did load survives a rewrite and the next start.
        preferences.SetInt("fresh", 1);
        Preferences restarted(file);
        EXPECT_EQ(restarted.Keys(), preferences.Keys()) << entry;
        EXPECT_EQ(restarted.GetInt("Language", -1), preferences.GetInt("Language", -1)) << entry;
    }
}

}  // namespace
}  // namespace engine
