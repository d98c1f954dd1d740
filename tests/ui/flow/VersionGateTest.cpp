/*
 * Checks when the version gate lets a build through and what closing its update message does.
 * Remote values reach the gate as JSON text in the preferences, so a test writes them there and
 * drops the loaded copy before it asks. The closing tests call CloseAction directly and read the
 * quit request and the list of opened addresses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/settings/BaseSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "engine/base/Platform.h"
#include "engine/storage/Resources.h"
#include "engine/text/JsonText.h"
#include "tests/core/startup/ContentOverlay.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/flow/StorePageSetting.h"
#include "ui/flow/VersionGate.h"

namespace {

class VersionGateTest : public FlowFixture {
protected:
    // The cached remote values, as the last fetch left them.
    void Cache(const RemoteConfigDate& values) {
        // Reset follows the write so that the next check reads this text and not the values loaded
        // for an earlier case.
        PreferenceSystem::SetRemoteConfigFile(engine::JsonText::Write(values));
        RemoteConfigSyetem::Reset();
    }
};

// The first three numbers are the required version, the next three the banned one, and passes is
// the expected answer.
struct GateCase {
    const char* what;
    float ver;
    int minVer;
    int fix;
    float banVer;
    int banMinVer;
    int banFix;
    bool passes;
};

TEST_F(VersionGateTest, TheGateComparesWithTheRequiredAndTheBannedVersion) {
    // The cases are built from the app's own version, so the table stays valid when that version
    // changes.
    const BaseSetting::appVer& app = BaseSetting::Instance().AppVer();
    // A higher part decides before a lower one: with Ver 0.5 below the app's, the 99s in the last
    // case do not count. A ban must match in all three parts, so a banned Fix one higher leaves
    // this build free to pass.
    const GateCase cases[] = {
        {"same version", app.Ver, app.MinVer, app.Fix, 0.0f, 0, 0, true},
        {"fix one higher", app.Ver, app.MinVer, app.Fix + 1, 0.0f, 0, 0, false},
        {"minor one higher", app.Ver, app.MinVer + 1, 0, 0.0f, 0, 0, false},
        {"major higher", app.Ver + 1.0f, 0, 0, 0.0f, 0, 0, false},
        {"lower, banned is this one", app.Ver - 0.5f, 0, 0, app.Ver, app.MinVer, app.Fix, false},
        {"lower, another banned", app.Ver - 0.5f, 99, 99, app.Ver, app.MinVer, app.Fix + 1, true},
    };
    for (const GateCase& gate : cases) {
        RemoteConfigDate values;
        values.Ver = gate.ver;
        values.MinVer = gate.minVer;
        values.Fix = gate.fix;
        values.BanVer = gate.banVer;
        values.BanMinVer = gate.banMinVer;
        values.BanFix = gate.banFix;
        Cache(values);
        EXPECT_EQ(VersionGate::Passes(), gate.passes) << gate.what;
    }
}

TEST_F(VersionGateTest, WithoutACachedConfigurationTheGatePasses) {
    // Makes sure that the pass below comes from the empty cache and not from values left behind by
    // another test.
    EXPECT_TRUE(PreferenceSystem::RemoteConfigFile().empty());
    EXPECT_TRUE(VersionGate::Passes());
}

TEST_F(VersionGateTest, ClosingTheUpdateMessageOpensTheStorePageOfThePlatformAndQuits) {
    engine::Platform::SetKind(engine::PlatformKind::IPhone);
    VersionGate::CloseAction();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls().front(), StorePageSetting::Instance().appStoreUrl);

    engine::Platform::ClearQuit();
    engine::Platform::SetKind(engine::PlatformKind::Android);
    VersionGate::CloseAction();
    // The list of addresses keeps growing over both halves, so the second one is expected at its
    // back.
    ASSERT_EQ(OpenedUrls().size(), 2u);
    EXPECT_EQ(OpenedUrls().back(), StorePageSetting::Instance().googlePlayUrl);
}

class Unreachable : public INetworkReachability {
public:
    bool IsReachable() const override { return false; }
};

TEST_F(VersionGateTest, WithoutNetworkClosingTheMessageOnlyQuits) {
    // Only the reachability differs from the test above: the quit is still requested, but no page
    // is opened.
    ProfileServices::SetNetwork(std::make_shared<Unreachable>());
    VersionGate::CloseAction();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(VersionGateTest, TheStoreAddressesAreHttps) {
    for (const std::string& url :
         {StorePageSetting::Instance().appStoreUrl, StorePageSetting::Instance().googlePlayUrl})
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(VersionGateTest, MissingBuildSettingsAreNamedNotTakenForAnOldVersion) {
    RemoteConfigDate values;
    values.Ver = 0.5f;  // below any real build, above the stand-in's 0.0
    Cache(values);
    engine::Resources::SetRoot(MakeContentOverlay(
        BRIM_CONTENT_DIR, engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "ui-flow", "content"),
        "SettingFile/BaseSetting.json", std::nullopt));
    // The settings already loaded have to be dropped, or the gate would go on using them and not
    // notice that the overlay lacks the file.
    BaseSetting::DestroyInstance();
    EXPECT_FALSE(VersionGate::Passes());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "SettingFile/BaseSetting are missing or unreadable"));
    EXPECT_FALSE(Log().Contains("may no longer be played"));
}

}  // namespace
