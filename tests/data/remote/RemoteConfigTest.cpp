/*
 * Drives the remote configuration from set-up to cache with a scripted service in place of the
 * real one. StartUp runs set-up and fetch and refreshes the cache when the fetch completes; the
 * tests then read RemoteConfigSyetem::data() and the text stored in the preferences. Connectivity,
 * values and completion are scripted on the service before StartUp, and its counters are read
 * afterwards. The classes under test keep static state, so a second run of the game is imitated by
 * resetting both and installing another service.
 */
#include <gtest/gtest.h>

#include "core/settings/BaseSetting.h"
#include "data/remote/RemoteConfigService.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "data/remote/RemoteSyetem.h"
#include "tests/data/profile/ProfileFixture.h"
#include "tests/data/remote/ScriptedRemoteConfigService.h"

namespace remote_test {
namespace {

class RemoteConfigTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        service = std::make_shared<ScriptedRemoteConfigService>();
        // RemoteSyetem and the fixture share this object, so a test can go on changing `service`
        // without installing it again.
        RemoteSyetem::SetService(service);
    }
    // The start-up's call: set up, fetch, and refresh the cache after the fetch.
    void StartUp() {
        RemoteConfigService remote;
        auto task = remote.InitializeRemoteConfigAsync([] { RemoteConfigSyetem::UpdateCached(); });
        // A fatal assertion here leaves only this helper; the calling test still goes on with its
        // own checks.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.IsSucceeded());
    }
    std::string Cache() { return Prefs().GetString("RemoteConfig"); }

    std::shared_ptr<ScriptedRemoteConfigService> service;
};

TEST_F(RemoteConfigTest, AFirstStartWithoutNetworkOrCacheHoldsTheDefaultsAndLetsTheBuildRun) {
    service->internet = false;
    // The scripted fetch completes whatever `internet` says, so the origin that goes with an
    // offline device without a cache has to be chosen here.
    service->completeWith = IRemoteConfigService::Origin_Default;
    StartUp();

    EXPECT_EQ(service->initCalls, 0) << "no set-up without a connection";
    EXPECT_TRUE(RemoteSyetem::initialized);
    const RemoteConfigDate& data = RemoteConfigSyetem::data();
    EXPECT_EQ(data.Ver, 0.0f);
    EXPECT_EQ(data.MinVer, 0);
    EXPECT_EQ(data.Fix, 0);
    EXPECT_EQ(data.Announcement1, "{}");
    EXPECT_FALSE(data.UseCuponCode_iOS);
    // A held version of 0 must not lock out the running build when nothing could be fetched.
    EXPECT_TRUE(BaseSetting::Instance().CkeckVer(data));
    EXPECT_TRUE(Log().Contains("Remote Default values will be returned"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "ForceUpdate"));
}

TEST_F(RemoteConfigTest, OnlineTheServicesAreSetUpForProductionAndSignedInOnce) {
    StartUp();
    EXPECT_EQ(service->initCalls, 1);
    EXPECT_EQ(service->lastEnvironment, "production");
    // The script starts signed out, and the sign-in sets its `signedIn` flag.
    EXPECT_EQ(service->signIns, 1);
    EXPECT_EQ(service->fetches, 1);
    EXPECT_TRUE(Log().Contains("Remote Values changed"));
}

// One configuration and the values it must lead to; a key that is absent is expected as 0. Of the
// ban values only BanVer is compared.
struct OverrideCase {
    const char* config;
    float ver;
    int minVer;
    int fix;
    float banVer;
};

class PlatformOverrideTest : public RemoteConfigTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(PlatformOverrideTest, SuffixedVersionsWinOnlyAsAWholeTriple) {
    const OverrideCase c = GetParam();
    service->config = engine::OrderedJson::parse(c.config);
    StartUp();
    const RemoteConfigDate& data = RemoteConfigSyetem::data();
    // Exact comparison works because the JSON number 1.2 narrowed to float equals the literal
    // 1.2f; it would not equal the double 1.2.
    EXPECT_EQ(data.Ver, c.ver);
    EXPECT_EQ(data.MinVer, c.minVer);
    EXPECT_EQ(data.Fix, c.fix);
    EXPECT_EQ(data.BanVer, c.banVer);
}

// The first case lacks FixG, so 1.2, 3 and 4 stay; with FixG present all three switch to 2.5, 6
// and 7. The ban triple is judged separately: in the third case BanFixG is missing and BanVer
// stays 1.0 although the version triple wins.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlatformOverrideTest,
    ::testing::Values(
        OverrideCase{R"({"Ver": 1.2, "MinVer": 3, "Fix": 4, "VerG": 2.5, "MinVerG": 6})", 1.2f, 3, 4, 0.0f},
        OverrideCase{R"({"Ver": 1.2, "MinVer": 3, "Fix": 4, "VerG": 2.5, "MinVerG": 6, "FixG": 7})", 2.5f, 6,
                     7, 0.0f},
        OverrideCase{
            R"({"VerG": 2.5, "MinVerG": 6, "FixG": 7, "BanVer": 1.0, "BanVerG": 3.5, "BanMinVerG": 1})", 2.5f,
            6, 7, 1.0f},
        OverrideCase{R"({"BanVer": 1.0, "BanVerG": 3.5, "BanMinVerG": 1, "BanFixG": 2})", 0.0f, 0, 0, 3.5f}));

TEST_F(RemoteConfigTest, AKeyTheServiceNoLongerHasKeepsItsCachedValue) {
    service->config = engine::OrderedJson::parse(
        R"({"Ver": 1.5, "UseCuponCode_iOS": true, "Announcement1": {"1": {"ID": 1}}, "MinVer": "x"})");
    StartUp();
    // The field is text, so an object from the service is held as its compact JSON.
    EXPECT_EQ(RemoteConfigSyetem::data().Announcement1, R"({"1":{"ID":1}})");
    EXPECT_EQ(RemoteConfigSyetem::data().MinVer, 0) << "a value of the wrong type keeps the held one";

    // Next run: the cache is read first, then a fetch without these keys.
    RemoteConfigSyetem::Reset();
    RemoteSyetem::Reset();
    auto next = std::make_shared<ScriptedRemoteConfigService>();
    next->config = engine::OrderedJson::parse(R"({"Fix": 2})");
    // `service` still points to the first run's object; from here on the values come from `next`.
    RemoteSyetem::SetService(next);
    // The new service has no Ver and has not been asked yet, so 1.5 can only come from the
    // preferences.
    EXPECT_EQ(RemoteConfigSyetem::data().Ver, 1.5f) << "the cache of the last run";
    StartUp();
    const RemoteConfigDate& data = RemoteConfigSyetem::data();
    EXPECT_EQ(data.Ver, 1.5f);
    EXPECT_TRUE(data.UseCuponCode_iOS);
    EXPECT_EQ(data.Fix, 2);
    EXPECT_NE(Cache().find("\"Fix\": 2"), std::string::npos);
}

TEST_F(RemoteConfigTest, ForceUpdateRunsOneFetchAtATime) {
    // The start-up task does not wait for the fetch to complete, so StartUp still succeeds with
    // the fetch in flight.
    service->completeWith = -1;
    StartUp();
    EXPECT_EQ(service->fetches, 1);
    RemoteSyetem::ForceUpdate();
    RemoteSyetem::ForceUpdate();
    EXPECT_EQ(service->fetches, 1);
    EXPECT_TRUE(RemoteSyetem::Updating);

    // Completing the held fetch by hand clears Updating, which lets the next ForceUpdate through.
    service->pending.front()(IRemoteConfigService::Origin_Cached);
    EXPECT_FALSE(RemoteSyetem::Updating);
    EXPECT_TRUE(Log().Contains("Remote Cached values loaded"));
    RemoteSyetem::ForceUpdate();
    EXPECT_EQ(service->fetches, 2);
}

TEST_F(RemoteConfigTest, LookUpsBeforeSetUpAnswerTheDefaultAndStartIt) {
    service->config = engine::OrderedJson::parse(R"({"Ver": 3.0})");
    EXPECT_FALSE(RemoteSyetem::HasKey("Ver"));
    EXPECT_FALSE(RemoteSyetem::initialized) << "the key test starts nothing";
    // The caller gets its default of 9 at once, while the set-up this call starts takes effect in
    // the following frames.
    EXPECT_EQ(RemoteSyetem::GetFloat("Ver", 9.0f), 9.0f);
    StepFrames(2);
    EXPECT_TRUE(RemoteSyetem::initialized);
    EXPECT_EQ(RemoteSyetem::GetFloat("Ver", 9.0f), 3.0f);
    EXPECT_TRUE(RemoteSyetem::HasKey("Ver"));
}

TEST_F(RemoteConfigTest, AFailedSetUpLeavesItUninitialisedAndTheNextCallTriesAgain) {
    service->failInit = true;
    auto first = RemoteSyetem::InitializeRemoteConfigAsync({});
    // The scripted exception ends up in the task instead of being thrown at the call, and no frame
    // has to be stepped for it.
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_FALSE(RemoteSyetem::initialized);
    service->failInit = false;
    auto second = RemoteSyetem::InitializeRemoteConfigAsync({});
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_TRUE(RemoteSyetem::initialized);
    EXPECT_EQ(service->initCalls, 2);
}

TEST_F(RemoteConfigTest, AnUnreadableCacheIsKeptAsideBeforeTheRefreshOverwritesIt) {
    // Cut off inside a number, so it does not parse as JSON.
    const std::string broken = R"({"Ver": 1.)";
    Prefs().SetString("RemoteConfig", broken);

    // This first access reads the cache and puts the broken text aside; the later refresh writes
    // to the same key and would otherwise destroy it.
    const RemoteConfigDate& data = RemoteConfigSyetem::data();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "RemoteConfigDate格式錯誤"));
    EXPECT_EQ(data.Ver, 0.0f);
    EXPECT_EQ(Prefs().GetString(RemoteConfigSyetem::UnreadableBackupKey), broken);

    service->config = engine::OrderedJson::parse(R"({"Ver": 1.25})");
    StartUp();
    EXPECT_NE(Cache(), broken);
    EXPECT_EQ(Prefs().GetString(RemoteConfigSyetem::UnreadableBackupKey), broken);
    // Drops the held values, so that the next access has to parse the stored text.
    RemoteConfigSyetem::Reset();
    EXPECT_EQ(RemoteConfigSyetem::data().Ver, 1.25f) << "the new cache reads back";
}

}  // namespace
}  // namespace remote_test
