/*
 * Runs BRIMDataManager::DataInitialize once on the shipped content and once on a copy without the
 * remote config file, and checks what was loaded, logged and defaulted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings/RemoteConfigSetting.h"
#include "core/startup/BRIMDataManager.h"
#include "tests/core/startup/StartupContentFixture.h"

namespace {

class BuildSettingsStartupTest : public StartupContentFixture {};

TEST_F(BuildSettingsStartupTest, TheShippedSettingsLoadWithoutAWarning) {
    BRIMDataManager::DataInitialize();
    EXPECT_TRUE(RemoteConfigSetting::IsLoaded());
    EXPECT_TRUE(RemoteConfigSetting::AssetFound());
    // The pattern is the folder, so a warning about any setting file in it fails the test, not
    // just one about the remote config.
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, "SettingFile/"));
}

TEST_F(BuildSettingsStartupTest, AMissingRemoteConfigSettingIsReportedAtStartUpAndTheDefaultsUsed) {
    const std::filesystem::path content =
        engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-startup", "content");
    // The file is removed from a copy, which leaves the shipped content whole for other tests. The
    // root must point to the copy before DataInitialize reads the settings.
    std::filesystem::copy(BRIM_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "SettingFile" / "RemoteConfigSetting.json");
    engine::Resources::SetRoot(content);

    BRIMDataManager::DataInitialize();

    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "SettingFile/RemoteConfigSetting"));
    EXPECT_FALSE(RemoteConfigSetting::AssetFound());
    const RemoteConfigSetting& setting = RemoteConfigSetting::Instance();
    EXPECT_EQ(setting.Ver_Low, 1.0f);
    EXPECT_EQ(setting.MinVer_Low, 0);
    EXPECT_EQ(setting.Fix_Low, 0);
    EXPECT_EQ(setting.Ver_Ban, 1.0f);
    EXPECT_EQ(setting.MinVer_Ban, 0);
    EXPECT_EQ(setting.Fix_Ban, 0);
    // The checks above are EXPECTs, which do not leave the test, so the copy is deleted even when
    // one of them fails.
    std::filesystem::remove_all(content);
}

}  // namespace
