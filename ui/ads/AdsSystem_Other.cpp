/*
 * Shows rewarded ads from a stock of one. Init starts the service, whose completion triggers the
 * first Preload; the load result lands in PreloadStatus, which the show routine polls.
 * ShowRewarded requests a load if none is ready, ends a request still waiting and starts that
 * routine; closing the ad sets the status back to 0 and loads the next one. waiting_ holds a
 * request only until it is handed to the service or failed.
 */
#include "ui/ads/AdsSystem_Other.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/Tasks.h"
#include "ui/ads/AdsSetting.h"
#include "ui/ads/AdsWait.h"
#include "ui/ads/OtherAdsCallBack_Rewarded.h"

AdsSystem_Other::AdsSystem_Other(std::shared_ptr<IOtherAdsService> service) : service_(std::move(service)) {
    const AdsSetting& setting = AdsSetting::Instance();
    OtherAds_Android = setting.OtherAds_Android;
    OtherAds_IOS = setting.OtherAds_IOS;
}

AdsSystem_Other::~AdsSystem_Other() {
    engine::Routines::Stop(ShowRewardedRoutine);
}

void AdsSystem_Other::Init() {
    service_->Initialize(OtherAds_Android.AppID, false, weak_from_this());
    // PreloadCallBack belongs to this object, so capturing a shared_ptr in its functions would
    // form a cycle and keep the object alive.
    std::weak_ptr<AdsSystem_Other> self = weak_from_this();
    PreloadCallBack->OnRewardAd_Load = [self] {
        if (auto system = self.lock())
            system->PreloadStatus = 1;
    };
    PreloadCallBack->OnRewardAd_FailLoad = [self] {
        if (auto system = self.lock())
            system->PreloadStatus = -1;
    };
}

void AdsSystem_Other::OnInitializationComplete() {
    engine::Log::Message(InitCompleteLog);
    Preload();
}

void AdsSystem_Other::OnInitializationFailed(OtherAdsInitializationError error, const std::string& message) {
    engine::Log::Error("Ads initialization failed: " + std::to_string(static_cast<int>(error)) + " - " +
                       message);
}

void AdsSystem_Other::Preload() {
    if (PreloadStatus == 1)
        return;
    auto listener =
        std::make_shared<OtherAdsCallBack_Rewarded>(std::make_shared<RewardedRequest>(PreloadCallBack));
    service_->Load(OtherAds_Android.RewardedID, std::move(listener));
}

void AdsSystem_Other::ShowRewarded(RewardedCallBack callBack) {
    Preload();
    auto request = std::make_shared<RewardedRequest>(std::move(callBack));
    std::weak_ptr<AdsSystem_Other> self = weak_from_this();
    RewardedCallBack& actions = request->CallBack();
    // Wraps the caller's close function, which still runs first. The status has to return to 0
    // before Preload, which does nothing at 1.
    actions.OnRewardAd_Close = [close = std::move(actions.OnRewardAd_Close), self] {
        RewardedCallBack::Raise(close);
        if (auto system = self.lock()) {
            system->PreloadStatus = 0;
            system->Preload();
        }
    };
    engine::Routines::Stop(ShowRewardedRoutine);
    ShowRewardedRoutine = {};
    // Only a request still polling is failed here; one already given to Show has left waiting_.
    if (std::shared_ptr<RewardedRequest> previous = std::exchange(waiting_, nullptr))
        previous->Fail(&RewardedCallBack::OnRewardAd_FailShow, "replaced by a new request");
    StartShowRoutine(std::move(request));
}

void AdsSystem_Other::StartShowRoutine(std::shared_ptr<RewardedRequest> request) {
    waiting_ = request;
    ShowRewardedRoutine =
        engine::Routines::Start({lifetime_.Ref(), this}, [this, request]() -> engine::Task<void> {
            const double step = AdsWait::StepSeconds();
            double timer = 0.0;
            // This first wait gives the load just requested a step to answer and is not counted in
            // timer: at a step of 0.25 a request times out after 21 waits, 5.25 seconds rather
            // than 5.
            co_await engine::DelaySeconds(step);
            while (true) {
                if (PreloadStatus == 1) {
                    waiting_.reset();
                    engine::Log::Message(StartShowLog);
                    service_->Show(OtherAds_Android.RewardedID,
                                   std::make_shared<OtherAdsCallBack_Rewarded>(request));
                    co_return;
                }
                if (PreloadStatus == -1) {
                    waiting_.reset();
                    engine::Log::Message(LoadFailedLog);
                    request->Fail(&RewardedCallBack::OnRewardAd_FailShow, "the last load failed");
                    co_return;
                }
                co_await engine::DelaySeconds(step);
                timer += step;
                // A load that finishes during the last wait comes too late, as the status is not
                // read again.
                if (timer >= ShowTimeOutSeconds) {
                    waiting_.reset();
                    request->Fail(&RewardedCallBack::OnRewardAd_FailShow, "no ad ready within 5 seconds");
                    co_return;
                }
            }
        });
}
