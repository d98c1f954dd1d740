/*
 * Carries one rewarded request at a time from load to show. ShowRewarded ends the previous
 * request, makes the new one current_ and asks the service for an ad; OnLoaded accepts the reply
 * only while that request is still current, then a routine polls until the ad can be shown.
 * current_ tells a wanted reply from a late one, and it is emptied before a failure is raised. The
 * ad, its connections and the routine are released together.
 */
#include "ui/ads/AdsSystem_Mobile.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/settings/BaseSetting.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/tasks/Tasks.h"
#include "ui/ads/AdsSetting.h"
#include "ui/ads/AdsWait.h"

namespace {

// Uses the shortest text that reads back as the same double, so 10.0 gives 10 and 0.5 gives 0.5.
std::string AmountText(double amount) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace

AdsSystem_Mobile::AdsSystem_Mobile(std::shared_ptr<IMobileAdsService> service)
    : service_(std::move(service)) {
    const AdsSetting& setting = AdsSetting::Instance();
    MobileAds_Android = setting.MobileAds_Android;
    MobileAds_IOS = setting.MobileAds_IOS;
    MobileAds_Android_Test = setting.MobileAds_Android_Test;
    MobileAds_IOS_Test = setting.MobileAds_IOS_Test;
}

// The routine uses a raw this, so it is stopped before the members go away.
AdsSystem_Mobile::~AdsSystem_Mobile() {
    engine::Routines::Stop(ShowRewardedRoutine);
    adConnections_.clear();
    if (RewardedAd)
        RewardedAd->Destroy();
}

void AdsSystem_Mobile::Init() {
    service_->Initialize([] {});
}

// A platform that is not IPhone gets an Android record; with the default settings, an iPhone under
// AdTest gets test-rewarded-ios.
std::string AdsSystem_Mobile::RewardedUnitId() const {
    const bool iPhone = engine::Platform::Kind() == engine::PlatformKind::IPhone;
    if (BaseSetting::Instance().AdTest())
        return iPhone ? MobileAds_IOS_Test.RewardedID : MobileAds_Android_Test.RewardedID;
    return iPhone ? MobileAds_IOS.RewardedID : MobileAds_Android.RewardedID;
}

// The order matters: the routine stops before its ad goes, and the connections are dropped before
// Destroy so that no event raised by it reaches the listener.
void AdsSystem_Mobile::ReleaseCurrent(const char* reason) {
    engine::Routines::Stop(ShowRewardedRoutine);
    ShowRewardedRoutine = {};
    adConnections_.clear();
    if (RewardedAd) {
        RewardedAd->Destroy();
        RewardedAd.reset();
    }
    if (std::shared_ptr<RewardedRequest> previous = std::exchange(current_, nullptr)) {
        MobileAdsCallBack_Rewarded::UnmuteFor(*previous);
        previous->Fail(&RewardedCallBack::OnRewardAd_FailLoad, reason);
    }
}

void AdsSystem_Mobile::ShowRewarded(RewardedCallBack callBack) {
    const std::string unit = RewardedUnitId();
    ReleaseCurrent("replaced by a new request");
    auto request = std::make_shared<RewardedRequest>(std::move(callBack));
    current_ = request;
    std::weak_ptr<AdsSystem_Mobile> self = weak_from_this();
    service_->LoadRewarded(unit,
                           [self, request](std::shared_ptr<IMobileRewardedAd> ad, const std::string& error) {
                               // The reply may outlive this object; an ad that arrives then has no
                               // owner, so it is destroyed here.
                               if (std::shared_ptr<AdsSystem_Mobile> system = self.lock()) {
                                   system->OnLoaded(request, std::move(ad), error);
                               } else if (ad) {
                                   ad->Destroy();
                               }
                           });
}

void AdsSystem_Mobile::OnLoaded(const std::shared_ptr<RewardedRequest>& request,
                                std::shared_ptr<IMobileRewardedAd> ad, const std::string& error) {
    if (request != current_ || request->Ended()) {
        // A later request took over; this ad is not wanted any more.
        if (ad)
            ad->Destroy();
        return;
    }
    // An ad that comes with an error text counts as a failed load too.
    if (!ad || !error.empty()) {
        engine::Log::Error(std::string(LoadErrorLog) + (error.empty() ? "no ad" : error));
        if (ad)
            ad->Destroy();
        current_.reset();
        request->Fail(&RewardedCallBack::OnRewardAd_FailLoad, "no ad loaded");
        return;
    }
    RewardedAd = std::move(ad);
    auto listener = std::make_shared<MobileAdsCallBack_Rewarded>(request);
    adConnections_ = MobileAdsCallBack_Rewarded::Subscribe(listener, *RewardedAd);
    engine::Routines::Stop(ShowRewardedRoutine);
    StartShowRoutine(request);
}

void AdsSystem_Mobile::StartShowRoutine(std::shared_ptr<RewardedRequest> request) {
    ShowRewardedRoutine =
        engine::Routines::Start({lifetime_.Ref(), this}, [this, request]() -> engine::Task<void> {
            const double step = AdsWait::StepSeconds();
            double timer = 0.0;
            while (true) {
                if (RewardedAd && RewardedAd->CanShowAd()) {
                    engine::Log::Message(StartShowLog);
                    // A weak pointer, so the ad's reward function does not keep the request alive.
                    std::weak_ptr<RewardedRequest> shown = request;
                    RewardedAd->Show([shown](const MobileAdReward& reward) {
                        engine::Log::Message("Rewarded ad rewarded the user. Type: " + reward.Type +
                                             ", amount: " + AmountText(reward.Amount) + ".");
                        if (std::shared_ptr<RewardedRequest> owner = shown.lock())
                            RewardedCallBack::Raise(owner->CallBack().OnRewardAd_EarnedReward);
                    });
                    co_return;
                }
                co_await engine::DelaySeconds(step);
                timer += step;
                // The time is tested after the wait, without another look at the ad: with a step
                // of 0.25 the ad is checked 20 times, at 0 to 4.75, and the 20th wait ends the
                // request. The handle is cleared first so that the Stop in ReleaseCurrent does not
                // hit the routine that is running it.
                if (timer >= ShowTimeOutSeconds) {
                    // The ad never became ready.
                    ShowRewardedRoutine = {};
                    if (current_ == request)
                        ReleaseCurrent("no ad ready within 5 seconds");
                    co_return;
                }
            }
        });
}
