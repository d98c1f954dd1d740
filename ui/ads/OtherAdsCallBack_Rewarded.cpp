/*
 * Logs each reply of the second service and translates it into the matching action of the
 * request's RewardedCallBack. A successful show runs through start and then complete, which ends
 * the request; a failed show ends it through RewardedRequest::Fail.
 */
#include "ui/ads/OtherAdsCallBack_Rewarded.h"

#include <string>

#include "engine/base/Log.h"

const char* OtherAdsShowCompletionStateName(OtherAdsShowCompletionState state) {
    switch (state) {
        case OtherAdsShowCompletionState::Skipped:
            return "SKIPPED";
        case OtherAdsShowCompletionState::Completed:
            return "COMPLETED";
        case OtherAdsShowCompletionState::Unknown:
            break;
    }
    return "UNKNOWN";
}

// A loaded ad leaves the request open, since its outcome comes from the show that follows.
void OtherAdsCallBack_Rewarded::OnOtherAdsAdLoaded(const std::string& placementId) {
    engine::Log::Message("OnOtherAdsAdLoaded: " + placementId);
    RewardedCallBack::Raise(request_->CallBack().OnRewardAd_Load);
}

void OtherAdsCallBack_Rewarded::OnOtherAdsFailedToLoad(const std::string& placementId, OtherAdsLoadError,
                                                       const std::string& message) {
    engine::Log::Message("OnOtherAdsFailedToLoad: " + placementId + " " + message);
    RewardedCallBack::Raise(request_->CallBack().OnRewardAd_FailLoad);
}

void OtherAdsCallBack_Rewarded::OnOtherAdsShowFailure(const std::string& placementId, OtherAdsShowError,
                                                      const std::string& message) {
    engine::Log::Message("OnOtherAdsShowFailure: " + placementId + " " + message);
    // Fail raises the action only if the request is still open, so a late failure is logged above
    // but not reported twice. The service's own message goes to the log line alone.
    request_->Fail(&RewardedCallBack::OnRewardAd_FailShow, "the ad could not be shown");
}

void OtherAdsCallBack_Rewarded::OnOtherAdsShowStart(const std::string& placementId) {
    engine::Log::Message("OnOtherAdsShowStart: " + placementId);
    RewardedCallBack::Raise(request_->CallBack().OnRewardAd_Open);
}

void OtherAdsCallBack_Rewarded::OnOtherAdsShowClick(const std::string& placementId) {
    engine::Log::Message("OnOtherAdsShowClick: " + placementId);
}

void OtherAdsCallBack_Rewarded::OnOtherAdsShowComplete(const std::string& placementId,
                                                       OtherAdsShowCompletionState state) {
    engine::Log::Message("OnOtherAdsShowComplete: " + placementId + " " +
                         OtherAdsShowCompletionStateName(state));
    // Ended before any action runs, so a failure raised from inside the actions below is dropped.
    request_->End();
    // Copies: the close action may start the next request.
    const std::shared_ptr<::RewardedCallBack> callBack = request_->SharedCallBack();
    // The reward depends on the completion state: Completed raises EarnedReward and then Close,
    // while Skipped or Unknown raises Close alone. The reward comes first, so the close action can
    // already rely on it.
    if (state == OtherAdsShowCompletionState::Completed)
        RewardedCallBack::Raise(callBack->OnRewardAd_EarnedReward);
    RewardedCallBack::Raise(callBack->OnRewardAd_Close);
}
