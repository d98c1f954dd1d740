#include <string>
#include <vector>

#include "core/sound/ComBGMPlayer.h"
#include "tests/ui/services/AdsTestFixture.h"
#include "ui/ads/AdsSystem_Mobile.h"
#include "ui/ads/AdsSystem_Other.h"
#include "ui/ads/DesktopOtherAdsService.h"

namespace {

using Calls = std::vector<std::string>;

class AdsSystemMobileTest : public AdsTestFixture {
protected:
    // The platform is set before Init so that the mobile back end is chosen. Any other back end
    // makes the cast null, and the assertion then stops the test before its body runs.
    void SetUp() override {
        AdsTestFixture::SetUp();
        engine::Platform::SetKind(engine::PlatformKind::Android);
        AdsManager::Init();
        system = dynamic_cast<AdsSystem_Mobile*>(AdsManager::AdsSystem());
        ASSERT_NE(system, nullptr);
    }
    // Reads the mute state of the shared music player, which the ad system changes while a video
    // is on screen.
    static bool MusicMuted() { return ComBGMPlayer::Instance().BGMPlayer().Mute(); }

    // Borrowed from AdsManager and valid until the manager is reset, which the fixture does in
    // TearDown.
    AdsSystem_Mobile* system = nullptr;
};

// Follows one video from load to close. Showing alone does not mute the music: the mute starts
// when the ad reports that it opened and ends when it closes.
TEST_F(AdsSystemMobileTest, WatchedVideoMutesTheMusicWhileOnScreen) {
    EXPECT_EQ(mobile->initializations, 1);
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    ASSERT_EQ(mobile->loads.size(), 1u);
    auto ad = mobile->ReplyAd(0);
    // The routine's first step shows an ad that is ready.
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(Log().Contains(AdsSystem_Mobile::StartShowLog));
    EXPECT_FALSE(MusicMuted());
    ad->Open();
    EXPECT_TRUE(MusicMuted());
    ad->Reward("coin", 10);
    EXPECT_TRUE(Log().Contains("Rewarded ad rewarded the user. Type: coin, amount: 10."));
    ad->Close();
    EXPECT_FALSE(MusicMuted());
    // The outer parentheses keep the commas in the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(record.calls, (Calls{"Open", "EarnedReward", "Close"}));
    EXPECT_TRUE(Log().Contains("OnAdFullScreenContentOpened"));
    EXPECT_TRUE(Log().Contains("OnAdFullScreenContentClosed"));
}

// Just the reward callback is set, so the ad's opening and closing must also work with the other
// callbacks left empty.
TEST_F(AdsSystemMobileTest, OnlyEarnedRewardSetIsCalledOncePerWatchedVideo) {
    int earned = 0;
    RewardedCallBack callBack;
    callBack.OnRewardAd_EarnedReward = [&earned] { ++earned; };
    AdsManager::ShowRewarded(callBack);
    auto ad = mobile->ReplyAd(0);
    ad->Open();
    ad->Close();  // closed before the reward: nothing earned
    EXPECT_EQ(earned, 0);
    AdsManager::ShowRewarded(callBack);
    auto second = mobile->ReplyAd(1);
    // The first ad is released by the time the second one has loaded, so closed ads do not pile
    // up.
    EXPECT_TRUE(ad->destroyed);
    second->Open();
    second->Reward("coin", 1);
    second->Close();
    EXPECT_EQ(earned, 1);
}

// A load error ends the request at once with FailLoad.
TEST_F(AdsSystemMobileTest, LoadFailureLogsAndEndsWithFailLoad) {
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    mobile->ReplyError(0, "no fill");
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "Rewarded ad failed to load an ad with error : no fill"));
    EXPECT_EQ(record.calls, Calls{"FailLoad"});
    // Six seconds run past the five-second wait for an ad, which shows that the wait does not
    // report the same request a second time.
    StepSeconds(6.0);
    EXPECT_EQ(record.calls, Calls{"FailLoad"});
}

// A failure after opening is reported as FailLoad and without a Close, so the mute has to be
// undone on this path as well. Otherwise the music would stay silent after the failed video.
TEST_F(AdsSystemMobileTest, PresentationFailureAfterOpenUnmutesAndRaisesFailLoad) {
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    auto ad = mobile->ReplyAd(0);
    ad->Open();
    ASSERT_TRUE(MusicMuted());
    ad->Fail("lost surface");
    EXPECT_FALSE(MusicMuted());
    EXPECT_EQ(record.calls, (Calls{"Open", "FailLoad"}));
}

TEST_F(AdsSystemMobileTest, AdNeverReadyEndsWithFailLoadAfterFiveSeconds) {
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    // The load succeeds, but the ad says it cannot be shown yet, so the request keeps waiting.
    auto ad = mobile->ReplyAd(0, false);
    // 4.8 s and then 5.2 s in total lie on either side of the five-second limit, with room for the
    // length of a frame.
    StepSeconds(4.8);
    EXPECT_TRUE(record.calls.empty());
    StepSeconds(0.4);
    EXPECT_EQ(record.calls, Calls{"FailLoad"});
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(ad->destroyed);
}

// The wait looks at the ad again while it runs: one frame after the ad turns ready it is shown.
TEST_F(AdsSystemMobileTest, AdReadyLaterIsShownWithinTheWait) {
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    auto ad = mobile->ReplyAd(0, false);
    StepSeconds(2.0);
    ad->canShow = true;
    StepFrame();
    EXPECT_EQ(ad->shows, 1);
    // This passes the five-second mark of the request, 7 s in all. The record stays empty because
    // the fake ad was never told to open, and a shown ad no longer times out.
    StepSeconds(5.0);
    EXPECT_TRUE(record.calls.empty());
}

// A new request replaces one that is still loading: the first gets FailLoad straight away. The two
// loads are answered in order, so the ad at index 0 belongs to the ended request and has to be
// destroyed without being shown.
TEST_F(AdsSystemMobileTest, SecondRequestEndsTheLoadingOneAndDropsItsLateAd) {
    CallRecord first;
    CallRecord second;
    AdsManager::ShowRewarded(first.All());
    AdsManager::ShowRewarded(second.All());
    EXPECT_EQ(first.calls, Calls{"FailLoad"});
    auto late = mobile->ReplyAd(0);
    EXPECT_TRUE(late->destroyed);
    EXPECT_EQ(late->shows, 0);
    auto ad = mobile->ReplyAd(1);
    ad->Open();
    ad->Reward("coin", 1);
    ad->Close();
    // The late ad must not add to the ended request's calls, and the second request's events must
    // not reach the first record.
    EXPECT_EQ(first.calls, Calls{"FailLoad"});
    EXPECT_EQ(second.calls, (Calls{"Open", "EarnedReward", "Close"}));
}

// One platform and test flag with the id they should lead to. The two member pointers are applied
// in turn: source picks a record of the setting and record picks a field in it.
struct UnitCase {
    const char* name;
    engine::PlatformKind platform;
    bool adTest;
    std::string AdsID::*record;
    AdsID AdsSetting::*source;
};

class AdsUnitTest : public AdsTestFixture, public ::testing::WithParamInterface<UnitCase> {};

INSTANTIATE_TEST_SUITE_P(Platforms, AdsUnitTest,
                         ::testing::Values(UnitCase{"Android", engine::PlatformKind::Android, false,
                                                    &AdsID::RewardedID, &AdsSetting::MobileAds_Android},
                                           UnitCase{"AndroidTest", engine::PlatformKind::Android, true,
                                                    &AdsID::RewardedID, &AdsSetting::MobileAds_Android_Test},
                                           UnitCase{"IPhone", engine::PlatformKind::IPhone, false,
                                                    &AdsID::RewardedID, &AdsSetting::MobileAds_IOS},
                                           UnitCase{"IPhoneTest", engine::PlatformKind::IPhone, true,
                                                    &AdsID::RewardedID, &AdsSetting::MobileAds_IOS_Test}),
                         [](const auto& info) { return std::string(info.param.name); });

// Platform and test flag are both in place before Init and the request. For AndroidTest the
// expected unit is MobileAds_Android_Test.RewardedID.
TEST_P(AdsUnitTest, RequestUsesTheUnitOfThePlatformRecord) {
    engine::Platform::SetKind(GetParam().platform);
    SetAdTest(GetParam().adTest);
    AdsManager::Init();
    AdsManager::ShowRewarded({});
    ASSERT_EQ(mobile->loads.size(), 1u);
    EXPECT_EQ(mobile->loads[0].unit, AdsSetting::Instance().*(GetParam().source).*(GetParam().record));
    // Without this, two empty ids would pass the comparison above.
    EXPECT_NE(mobile->loads[0].unit, "");
}

class AdsManagerTest : public AdsTestFixture {};

// Requests made before Init are dropped, not queued: even after six seconds there is no load, no
// callback and no back end.
TEST_F(AdsManagerTest, RequestBeforeInitIsIgnored) {
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    AdsManager::ShowInterstitial({});
    AdsManager::ShowBanner({});
    StepSeconds(6.0);
    EXPECT_EQ(AdsManager::AdsSystem(), nullptr);
    EXPECT_TRUE(record.calls.empty());
    EXPECT_TRUE(mobile->loads.empty());
    EXPECT_TRUE(other->loads.empty());
}

TEST_F(AdsManagerTest, PlatformChoosesTheBackEndOnce) {
    struct Case {
        engine::PlatformKind platform;
        bool mobileBackEnd;
    };
    for (const Case& c :
         {Case{engine::PlatformKind::Desktop, false}, Case{engine::PlatformKind::Android, true},
          Case{engine::PlatformKind::IPhone, true}}) {
        // Init keeps a back end it has already chosen, so each case starts from a reset manager.
        // Reset also puts the default services back, so the fakes are handed in again.
        AdsManager::Reset();
        AdsManager::SetMobileAdsService(mobile);
        AdsManager::SetOtherAdsService(other);
        engine::Platform::SetKind(c.platform);
        AdsManager::Init();
        EXPECT_EQ(dynamic_cast<AdsSystem_Mobile*>(AdsManager::AdsSystem()) != nullptr, c.mobileBackEnd);
        EXPECT_EQ(dynamic_cast<AdsSystem_Other*>(AdsManager::AdsSystem()) != nullptr, !c.mobileBackEnd);
        // Nothing switches it later.
        IAdsSystem* chosen = AdsManager::AdsSystem();
        // Turns the platform to the opposite kind and calls Init again; the same object must come
        // back.
        engine::Platform::SetKind(c.mobileBackEnd ? engine::PlatformKind::Desktop
                                                  : engine::PlatformKind::Android);
        AdsManager::Init();
        EXPECT_EQ(AdsManager::AdsSystem(), chosen);
    }
}

// The desktop's offline services as the setting names them: the stand-in video needs a screen to
// play on (none here), the told outcomes answer by themselves; the phones' desktop service has no ad.
TEST_F(AdsManagerTest, DesktopServicesAnswerAsTheirSettingSays) {
    struct Case {
        const char* standIn;
        Calls expected;
        const char* log;
    };
    // The outcomes differ in the calls they raise: a watched video earns the reward, one closed
    // early opens and closes without it, and the rest end in FailShow. An unknown name is a
    // failure too, not a fallback to the player.
    for (const Case& c : {Case{"Player", {"FailShow"}, DesktopOtherAdsService::NoScreenMessage},
                          Case{"LoadFails", {"FailShow"}, "offline"},
                          Case{"Watched", {"Open", "EarnedReward", "Close"}, "COMPLETED"},
                          Case{"ClosedEarly", {"Open", "Close"}, "SKIPPED"},
                          Case{"Unknown", {"FailShow"}, "unknown stand-in"}}) {
        SCOPED_TRACE(c.standIn);
        AdsManager::Reset();  // the desktop services
        auto setting = std::make_unique<AdsSetting>();
        setting->DesktopStandIn = c.standIn;
        AdsSetting::SetInstance(std::move(setting));
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
        AdsManager::Init();
        // Gives the service a few frames to start up before the request, so the case tests its
        // answer and not its start.
        StepFrames(3);
        CallRecord record;
        AdsManager::ShowRewarded(record.All());
        StepSeconds(1.0);
        EXPECT_EQ(record.calls, c.expected);
        EXPECT_TRUE(Log().Contains(c.log));
    }

    // The same default services, now on a phone platform. The mobile back end reports a missing ad
    // as FailLoad, where the desktop one above says FailShow.
    AdsManager::Reset();
    engine::Platform::SetKind(engine::PlatformKind::Android);
    AdsManager::Init();
    CallRecord phone;
    AdsManager::ShowRewarded(phone.All());
    StepFrames(2);
    EXPECT_EQ(phone.calls, Calls{"FailLoad"});
}

TEST_F(AdsManagerTest, ShippedSettingsHoldEveryRecord) {
    // Drops the default setting that the fixture put in, so the next access reads the shipped
    // asset.
    AdsSetting::DestroyInstance();
    ASSERT_TRUE(AdsSetting::AssetFound());
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
    const AdsSetting& setting = AdsSetting::Instance();
    for (const AdsID* record :
         {&setting.MobileAds_Android, &setting.MobileAds_IOS, &setting.MobileAds_Android_Test,
          &setting.MobileAds_IOS_Test, &setting.OtherAds_Android, &setting.OtherAds_IOS}) {
        EXPECT_FALSE(record->AppID.empty());
        EXPECT_FALSE(record->RewardedID.empty());
    }
    // The test records keep the application ids.
    EXPECT_EQ(setting.MobileAds_Android_Test.AppID, setting.MobileAds_Android.AppID);
    EXPECT_EQ(setting.MobileAds_IOS_Test.AppID, setting.MobileAds_IOS.AppID);
    // A test request must not count against the real unit, so the ids have to differ although the
    // application id is shared.
    EXPECT_NE(setting.MobileAds_IOS_Test.RewardedID, setting.MobileAds_IOS.RewardedID);
    // The desktop plays its stand-in video for the player.
    EXPECT_EQ(setting.DesktopStandIn, "Player");
}

// Asking for tracking without Init must not create a back end as a side effect.
TEST_F(AdsManagerTest, TrackingAskDoesNothing) {
    AdsManager::AdTrackingEnableAsk();
    EXPECT_EQ(AdsManager::AdsSystem(), nullptr);
}

}  // namespace
