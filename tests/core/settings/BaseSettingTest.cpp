/*
 * Checks the build-wide settings: the version gate, the version label, the getters and the loading
 * of settings from asset files. Version and label tests fill a setting object by hand, while the
 * asset tests go through the shared instance, which is loaded on first use and kept until it is
 * destroyed. Destroying it is how a test forces a fresh load. The test mode flags are covered too,
 * whose getters answer false whatever is stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/BaseSetting.h"
#include "core/settings/RemoteConfigSetting.h"
#include "core/settings/TestModeSetting.h"
#include "engine/base/Platform.h"
#include "tests/core/settings/SettingsTestFixture.h"

namespace {

using BaseSettingTest = SettingsTestFixture;

// Makes a setting from given version parts without reading any asset, so the results don't depend
// on the shipped values.
BaseSetting Build(float ver, int minVer, int fix, bool useServerAPI = true) {
    BaseSetting setting;
    setting._appVer = {ver, minVer, fix};
    setting.useServerAPI = useServerAPI;
    return setting;
}

// The default ban version, 9.9, matches none of the builds used here, so unless a case gives its
// own ban, just the version comparison decides.
RemoteConfigDate Gate(float ver, int minVer, int fix, float banVer = 9.9f, int banMinVer = 0,
                      int banFix = 0) {
    RemoteConfigDate data;
    data.Ver = ver;
    data.MinVer = minVer;
    data.Fix = fix;
    data.BanVer = banVer;
    data.BanMinVer = banMinVer;
    data.BanFix = banFix;
    return data;
}

// The parts are compared in order, and a later part counts only when the earlier ones are equal.
// For build 1.2 / 3 / 4, a gate of 1.2 / 2 / 9 passes because 2 is below 3 and the 9 is not looked
// at. The ban cases use the low gate 1.0 / 0 / 0, which passes by itself, so their result comes
// from the ban.
TEST_F(BaseSettingTest, VersionGateAgainstTheBuild1_2_3_4) {
    const BaseSetting build = Build(1.2f, 3, 4);
    struct Case {
        RemoteConfigDate data;
        bool passes;
    };
    const Case cases[] = {
        {Gate(1.2f, 3, 5), false},              // fix above the build's
        {Gate(1.2f, 3, 4), true},               // the build itself is allowed
        {Gate(1.2f, 2, 9), true},               // lower minor version, whatever the fix
        {Gate(1.2f, 4, 0), false},              // higher minor version
        {Gate(1.1f, 9, 9), true},               // lower major.minor
        {Gate(1.3f, 0, 0), false},              // higher major.minor
        {Gate(1.0f, 0, 0, 1.2f, 3, 4), false},  // banned: equal in all three parts
        {Gate(1.0f, 0, 0, 1.2f, 3, 5), true},   // banned version differs in the fix
        {Gate(1.0f, 0, 0, 1.1f, 3, 4), true},   // banned version differs in major.minor
    };
    for (const auto& c : cases) {
        EXPECT_EQ(build.CkeckVer(c.data), c.passes)
            << c.data.Ver << "/" << c.data.MinVer << "/" << c.data.Fix << " ban " << c.data.BanVer << "/"
            << c.data.BanMinVer << "/" << c.data.BanFix;
    }
    // With no remote data there is nothing to hold the build back, so it passes.
    EXPECT_TRUE(build.CkeckVer(nullptr));
}

TEST_F(BaseSettingTest, VersionPartsAndBanCheckedAlone) {
    const BaseSetting build = Build(1.2f, 3, 4);
    EXPECT_TRUE(build.CkeckVer(1.2f, 3, 4));
    EXPECT_FALSE(build.CkeckVer(1.2f, 3, 5));
    // The lower major.minor settles it, however high the other two parts are.
    EXPECT_TRUE(build.CkeckVer(0.9f, 99, 99));
    // True means not banned: just the exact version is refused, so a lower fix or a higher minor
    // version passes.
    EXPECT_FALSE(build.CkeckVerBan(1.2f, 3, 4));
    EXPECT_TRUE(build.CkeckVerBan(1.2f, 3, 3));
    EXPECT_TRUE(build.CkeckVerBan(1.2f, 4, 4));
}

// The label puts the fix after an "f", adds "R" when the server API is off, and ends with a
// platform suffix on phones. Desktop has no suffix.
TEST_F(BaseSettingTest, VersionLabelByServerChoiceAndPlatform) {
    struct Case {
        engine::PlatformKind platform;
        bool useServerAPI;
        const char* label;
    };
    const Case cases[] = {
        {engine::PlatformKind::Android, true, "Ver 1.2.3f4_And"},
        {engine::PlatformKind::IPhone, true, "Ver 1.2.3f4_iOS"},
        {engine::PlatformKind::Desktop, true, "Ver 1.2.3f4"},
        {engine::PlatformKind::Desktop, false, "Ver 1.2.3f4R"},
        {engine::PlatformKind::Android, false, "Ver 1.2.3f4R_And"},
    };
    for (const auto& c : cases) {
        engine::Platform::SetKind(c.platform);
        EXPECT_EQ(Build(1.2f, 3, 4, c.useServerAPI).VerString(), c.label);
    }
    engine::Platform::SetKind(engine::PlatformKind::Desktop);
    // A whole number keeps its decimal, so 2.0 with minor version 0 and fix 1 reads 2.0.0f1.
    EXPECT_EQ(Build(2.0f, 0, 1, true).VerString(), "Ver 2.0.0f1");
}

TEST_F(BaseSettingTest, GettersHonourTheAssetExceptTheFixedAnswers) {
    BaseSetting setting;
    setting.useServerAPI = false;
    setting.enableStore = false;
    setting.serverPath = BaseSetting::eServerPath::test;
    EXPECT_FALSE(setting.UseServerAPI());
    // The store counts as enabled even though the field was set to false.
    EXPECT_TRUE(setting.EnableStore());
    // The test server is answered with release1, while release2 is passed through unchanged.
    EXPECT_EQ(setting.ServerPath(), BaseSetting::eServerPath::release1);
    setting.serverPath = BaseSetting::eServerPath::release2;
    EXPECT_EQ(setting.ServerPath(), BaseSetting::eServerPath::release2);
    setting.useServerAPI = true;
    EXPECT_TRUE(setting.UseServerAPI());
}

TEST_F(BaseSettingTest, ShippedAssetsLoadOnceAndChooseLocalMode) {
    BaseSetting& setting = BaseSetting::Instance();
    EXPECT_TRUE(BaseSetting::AssetFound());
    // The same address shows that the second access reuses the loaded object.
    EXPECT_EQ(&BaseSetting::Instance(), &setting);
    EXPECT_FALSE(setting.UseServerAPI());
    // The shipped values may change, so they are checked for a sensible range and not for exact
    // numbers.
    EXPECT_GE(setting.UnlockClanCount(), 1);
    EXPECT_GT(setting.ServerTimeOutSec(), 0.0f);
    EXPECT_GT(setting.AppVer().Ver, 0.0f);

    EXPECT_TRUE(RemoteConfigSetting::AssetFound());
    EXPECT_TRUE(TestModeSetting::AssetFound());
}

TEST_F(BaseSettingTest, AssetValuesOverrideDefaultsAndADestroyedAssetIsReloaded) {
    BaseSetting::Instance().unlockClanCount = 77;
    BaseSetting::DestroyInstance();
    // The 77 was written to the instance in memory and not to the asset, so it is gone once the
    // instance is loaded again.
    EXPECT_NE(BaseSetting::Instance().unlockClanCount, 77);
}

TEST_F(BaseSettingTest, MissingAssetIsLoggedAndAnsweredWithDefaults) {
    engine::Resources::SetRoot(std::filesystem::path(BRIM_TEST_OUTPUT_DIR) / "no-such-content");
    // The instance may already be loaded from the real content, so it is destroyed after the root
    // changes to make the next access look in the missing folder.
    BaseSetting::DestroyInstance();
    BaseSetting& setting = BaseSetting::Instance();
    EXPECT_FALSE(BaseSetting::AssetFound());
    EXPECT_EQ(setting.unlockClanCount, 1);
    EXPECT_FLOAT_EQ(setting.serverTimerOutSec, 10.0f);
    // The warning names the asset path, so the log tells which file was not found.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "SettingFile/BaseSetting"));
}

TEST_F(BaseSettingTest, TestModeGettersAreFalseWhateverTheAssetHolds) {
    auto setting = std::make_unique<TestModeSetting>();
    setting->gameTestmode = setting->mainTest = setting->songtest = true;
    setting->debugTool = setting->adventureTest = setting->storyReviewTest = true;
    // Ownership passes to the settings class, so the flags are set beforehand and read back
    // through Instance().
    TestModeSetting::SetInstance(std::move(setting));
    const TestModeSetting& mode = TestModeSetting::Instance();
    // Joined with "or", so a single getter that let its stored flag through would fail the check.
    EXPECT_FALSE(mode.GameTestMode() || mode.MainTest() || mode.Songtest() || mode.DebugTool_Default() ||
                 mode.AdventureTest() || mode.StoryReviewTest());
}

}  // namespace
