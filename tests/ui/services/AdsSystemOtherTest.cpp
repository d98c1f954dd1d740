/*
 * Checks the desktop back end, which keeps one video loaded ahead and shows it on request.
 * Completing the service's start-up begins the first load; a request then waits for a loaded
 * video, shows it after a frame and, once it closes, the next load begins. The tests play the
 * service's part through the fake, naming loads and shows by their index in the order they were
 * made. PreloadStatus ties loading and showing together, so a test has to answer a load before it
 * can expect a show.
 */
#include <string>
#include <vector>

#include "tests/ui/services/AdsTestFixture.h"
#include "ui/ads/AdsSystem_Other.h"

namespace {

using Calls = std::vector<std::string>;

class AdsSystemOtherTest : public AdsTestFixture {
protected:
    // The desktop platform is set before Init so that this back end is the one chosen; the cast
    // gives null for any other, which stops the test.
    void SetUp() override {
        AdsTestFixture::SetUp();
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
        AdsManager::Init();
        system = dynamic_cast<AdsSystem_Other*>(AdsManager::AdsSystem());
        ASSERT_NE(system, nullptr);
    }
    // Initialised, with the preloaded ad answered.
    void Preloaded() {
        other->CompleteInit();
        ASSERT_EQ(other->loads.size(), 1u);
        other->LoadSucceeds(0);
        // The status is 1 with a video loaded, 0 while the next one is loading and -1 after a
        // failed load.
        ASSERT_EQ(system->PreloadStatus, 1);
    }

    // Borrowed from AdsManager, which is reset in TearDown.
    AdsSystem_Other* system = nullptr;
};

// On the desktop the ids come from the OtherAds_Android record. Nothing is loaded until the
// service reports that it is ready.
TEST_F(AdsSystemOtherTest, InitUsesTheAndroidGameIdAndPreloadsOnceReady) {
    EXPECT_EQ(other->initializations, 1);
    EXPECT_EQ(other->gameId, AdsSetting::Instance().OtherAds_Android.AppID);
    EXPECT_FALSE(other->testMode);
    EXPECT_TRUE(other->loads.empty());
    other->CompleteInit();
    EXPECT_TRUE(Log().Contains(AdsSystem_Other::InitCompleteLog));
    ASSERT_EQ(other->loads.size(), 1u);
    EXPECT_EQ(other->loads[0].placement, AdsSetting::Instance().OtherAds_Android.RewardedID);
    other->LoadSucceeds(0);
    EXPECT_EQ(system->PreloadStatus, 1);
    // Loaded: preloading again asks for nothing.
    system->Preload();
    EXPECT_EQ(other->loads.size(), 1u);
}

// How a shown video may end, and the callbacks that must follow. An unknown end counts like a
// skipped one: it closes without the reward.
struct CompletionCase {
    const char* name;
    OtherAdsShowCompletionState state;
    Calls expected;
};

// Built on the plain fixture so that the cases can use Preloaded and the system pointer.
class AdsSystemOtherCompletionTest : public AdsSystemOtherTest,
                                     public ::testing::WithParamInterface<CompletionCase> {};

INSTANTIATE_TEST_SUITE_P(
    States, AdsSystemOtherCompletionTest,
    ::testing::Values(CompletionCase{"Completed",
                                     OtherAdsShowCompletionState::Completed,
                                     {"Open", "EarnedReward", "Close"}},
                      CompletionCase{"Skipped", OtherAdsShowCompletionState::Skipped, {"Open", "Close"}},
                      CompletionCase{"Unknown", OtherAdsShowCompletionState::Unknown, {"Open", "Close"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AdsSystemOtherCompletionTest, ShownVideoEndsWithCloseAndLoadsTheNext) {
    Preloaded();
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    EXPECT_TRUE(other->shows.empty());  // the routine first waits one frame
    StepFrame();
    ASSERT_EQ(other->shows.size(), 1u);
    EXPECT_TRUE(Log().Contains(AdsSystem_Other::StartShowLog));
    other->ShowStarts(0);
    other->ShowCompletes(0, GetParam().state);
    EXPECT_EQ(record.calls, GetParam().expected);
    // Closing starts the next load.
    EXPECT_EQ(system->PreloadStatus, 0);
    // The second load is the one started by closing; the first was the preload.
    EXPECT_EQ(other->loads.size(), 2u);
    // Running past the five-second wait shows that a finished request is not reported again as
    // failed.
    StepSeconds(6.0);
    EXPECT_EQ(record.calls, GetParam().expected);
}

// Plays two completed videos and a skipped one with just the reward callback set, so the other
// events must get by without a callback.
TEST_F(AdsSystemOtherTest, OnlyEarnedRewardSetIsCalledOncePerCompletedVideo) {
    Preloaded();
    int earned = 0;
    for (int video = 0; video < 2; ++video) {
        RewardedCallBack callBack;
        callBack.OnRewardAd_EarnedReward = [&earned] { ++earned; };
        AdsManager::ShowRewarded(callBack);
        StepFrame();
        ASSERT_EQ(other->shows.size(), static_cast<size_t>(video + 1));
        other->ShowStarts(video);
        other->ShowCompletes(video, OtherAdsShowCompletionState::Completed);
        // Each closed video started another load, which is the last in the list: index 1 after the
        // first video and index 2 after the second. Without this answer the next request would
        // have nothing to show.
        other->LoadSucceeds(other->loads.size() - 1);
    }
    EXPECT_EQ(earned, 2);
    // A skipped one earns nothing.
    RewardedCallBack callBack;
    callBack.OnRewardAd_EarnedReward = [&earned] { ++earned; };
    AdsManager::ShowRewarded(callBack);
    StepFrame();
    ASSERT_EQ(other->shows.size(), 3u);
    // The skipped end arrives without a start before it, and still gives no reward.
    other->ShowCompletes(2, OtherAdsShowCompletionState::Skipped);
    EXPECT_EQ(earned, 2);
}

// A request that finds the last load failed starts a new load at once, yet fails itself one frame
// later instead of waiting for it. The new load then serves the next request.
TEST_F(AdsSystemOtherTest, FailedLoadGivesFailShowAfterOneFrameAndLoadsAgain) {
    other->CompleteInit();
    other->LoadFails(0);
    EXPECT_EQ(system->PreloadStatus, -1);
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    EXPECT_EQ(other->loads.size(), 2u);
    EXPECT_TRUE(record.calls.empty());
    StepFrame();
    EXPECT_EQ(record.calls, Calls{"FailShow"});
    EXPECT_TRUE(Log().Contains(AdsSystem_Other::LoadFailedLog));
    // The new load answers: the next request shows.
    other->LoadSucceeds(1);
    CallRecord next;
    AdsManager::ShowRewarded(next.All());
    StepFrame();
    EXPECT_EQ(other->shows.size(), 1u);
}

// The preload is left unanswered, so the request waits. 4.8 s and 5.2 s lie on either side of the
// five-second limit.
TEST_F(AdsSystemOtherTest, NoAdWithinFiveSecondsEndsWithOneFailShow) {
    other->CompleteInit();
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    StepSeconds(4.8);
    EXPECT_TRUE(record.calls.empty());
    StepSeconds(0.4);
    EXPECT_EQ(record.calls, Calls{"FailShow"});
    // A late load does not show the ended request.
    other->LoadSucceeds(0);
    StepSeconds(1.0);
    EXPECT_TRUE(other->shows.empty());
    EXPECT_EQ(record.calls, Calls{"FailShow"});
}

// The waiting request is ended the moment the second one arrives. Both were waiting for the same
// load, so answering load 0 has to show one video, and its events go to the second request alone.
TEST_F(AdsSystemOtherTest, SecondRequestEndsTheWaitingOneWithFailShow) {
    other->CompleteInit();
    CallRecord first;
    CallRecord second;
    AdsManager::ShowRewarded(first.All());
    StepFrame();
    AdsManager::ShowRewarded(second.All());
    EXPECT_EQ(first.calls, Calls{"FailShow"});
    other->LoadSucceeds(0);
    StepFrame();
    ASSERT_EQ(other->shows.size(), 1u);
    other->ShowStarts(0);
    other->ShowCompletes(0, OtherAdsShowCompletionState::Completed);
    EXPECT_EQ(first.calls, Calls{"FailShow"});
    EXPECT_EQ(second.calls, (Calls{"Open", "EarnedReward", "Close"}));
}

TEST_F(AdsSystemOtherTest, ShowFailureRaisesFailShowOnce) {
    Preloaded();
    CallRecord record;
    AdsManager::ShowRewarded(record.All());
    StepFrame();
    ASSERT_EQ(other->shows.size(), 1u);
    other->ShowFails(0);
    // The service may report the same failure twice; the request is already over, so the second
    // report must change nothing.
    other->ShowFails(0);
    EXPECT_EQ(record.calls, Calls{"FailShow"});
}

TEST_F(AdsSystemOtherTest, InitializationFailureIsLoggedAndLoadsNothing) {
    // The failure is delivered straight to the system, in place of a completed start-up. It is
    // logged as an error with the service's message, and no load follows.
    system->OnInitializationFailed(OtherAdsInitializationError::InternalError, "down");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "down"));
    EXPECT_TRUE(other->loads.empty());
}

}  // namespace
