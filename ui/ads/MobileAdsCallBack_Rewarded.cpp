/*
 * Carries the events of one mobile ad to the request that asked for it. Subscribe ties the
 * handlers to the ad; opening mutes the music, and closing or failing to present gives it back
 * before the caller's action runs. The request's MutedMusic flag is the shared state that records
 * the mute. Payment, impression and click events are only logged.
 */
#include "ui/ads/MobileAdsCallBack_Rewarded.h"

#include <vector>

#include "core/sound/ComBGMPlayer.h"
#include "engine/base/Log.h"

namespace {

void SetMusicMute(bool mute) {
    ComBGMPlayer::Instance().BGMPlayer().SetMute(mute);
}

}  // namespace

// Checks the request's own flag first, so a request that never muted the music leaves the player
// alone. Clearing the flag makes a second call do nothing.
void MobileAdsCallBack_Rewarded::UnmuteFor(RewardedRequest& request) {
    if (!request.MutedMusic)
        return;
    request.MutedMusic = false;
    SetMusicMute(false);
}

void MobileAdsCallBack_Rewarded::OnAdPaid(const MobileAdValue& value) {
    engine::Log::Message("OnAdPaid " + std::to_string(value.ValueMicros) + " " + value.CurrencyCode);
}

void MobileAdsCallBack_Rewarded::OnAdImpressionRecorded() {
    engine::Log::Message("OnAdImpressionRecorded");
}

void MobileAdsCallBack_Rewarded::OnAdClicked() {
    engine::Log::Message("OnAdClicked");
}

void MobileAdsCallBack_Rewarded::OnAdFullScreenContentOpened() {
    engine::Log::Message("OnAdFullScreenContentOpened");
    SetMusicMute(true);
    // Kept on the request rather than here, so UnmuteFor can undo the mute for code that holds
    // just the request.
    request_->MutedMusic = true;
    RewardedCallBack::Raise(request_->CallBack().OnRewardAd_Open);
}

void MobileAdsCallBack_Rewarded::OnAdFullScreenContentClosed() {
    engine::Log::Message("OnAdFullScreenContentClosed");
    request_->MutedMusic = false;
    SetMusicMute(false);
    // The request is marked ended before the close action runs, so a Fail that comes later, even
    // from inside that action, is dropped.
    request_->End();
    RewardedCallBack::Raise(request_->CallBack().OnRewardAd_Close);
}

void MobileAdsCallBack_Rewarded::OnAdFullScreenContentFailed(const std::string& error) {
    engine::Log::Message("OnAdFullScreenContentFailed " + error);
    UnmuteFor(*request_);
    request_->Fail(&RewardedCallBack::OnRewardAd_FailLoad, "the ad could not be presented: " + error);
}

// Each lambda holds a shared pointer to the callback, which in turn holds the request, so both
// live as long as the connections. The caller must keep the returned vector while it wants events:
// letting it go disconnects the handlers.
std::vector<engine::ScopedConnection> MobileAdsCallBack_Rewarded::Subscribe(
    const std::shared_ptr<MobileAdsCallBack_Rewarded>& callBack, IMobileRewardedAd& ad) {
    std::vector<engine::ScopedConnection> connections;
    connections.emplace_back(
        ad.OnAdPaid.Connect([callBack](const MobileAdValue& value) { callBack->OnAdPaid(value); }));
    connections.emplace_back(
        ad.OnAdImpressionRecorded.Connect([callBack] { callBack->OnAdImpressionRecorded(); }));
    connections.emplace_back(ad.OnAdClicked.Connect([callBack] { callBack->OnAdClicked(); }));
    connections.emplace_back(
        ad.OnAdFullScreenContentOpened.Connect([callBack] { callBack->OnAdFullScreenContentOpened(); }));
    connections.emplace_back(
        ad.OnAdFullScreenContentClosed.Connect([callBack] { callBack->OnAdFullScreenContentClosed(); }));
    connections.emplace_back(ad.OnAdFullScreenContentFailed.Connect(
        [callBack](const std::string& error) { callBack->OnAdFullScreenContentFailed(error); }));
    return connections;
}
