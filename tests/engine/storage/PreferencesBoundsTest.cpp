#include <gtest/gtest.h>

#include <string>

#include "StorageTestFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

// A preferences file with one entry whose value nests arrays 90,000 deep (about 180 KB).
std::string DeepPreferences() {
    constexpr size_t levels = 90'000;
    return R"({"Language": {"int": 2}, "Deep": {"string": )" + std::string(levels, '[') +
           std::string(levels, ']') + "}}";
}

TEST(PreferencesBoundsTest, ADeeplyNestedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::filesystem::path folder = testing::FreshTestFolder();
    const std::filesystem::path file = folder / Preferences::FileName;
    const std::string deep = DeepPreferences();
    testing::WriteRaw(file, deep);

    LogCapture log;
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("Deep"));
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
