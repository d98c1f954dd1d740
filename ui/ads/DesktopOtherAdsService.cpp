/*
 * Plays the part of an ad service by answering through posted main-thread calls, with the outcome
 * set by the mode. In Player mode Show opens a popup and the player decides the result; the other
 * modes answer with fixed events and no screen. Load fails only in LoadFails mode. The posted
 * functions hold copies and shared or weak pointers rather than this, so they do not depend on the
 * service staying alive.
 */
#include "ui/ads/DesktopOtherAdsService.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "ui/ads/PopupUI_RewardedVideo.h"
#include "ui/station/UIStation.h"

// The match is exact and case-sensitive: player in lower case logs the warning and still gives
// Player.
DesktopOtherAdsService::Mode DesktopOtherAdsService::ModeNamed(const std::string& name) {
    if (name == "Player")
        return Mode::Player;
    if (name == "Watched")
        return Mode::Watched;
    if (name == "ClosedEarly")
        return Mode::ClosedEarly;
    if (name == "LoadFails")
        return Mode::LoadFails;
    engine::Log::Warning("DesktopOtherAdsService: unknown stand-in \"" + name + "\"; the player decides");
    return Mode::Player;
}

void DesktopOtherAdsService::Initialize(const std::string&, bool,
                                        std::weak_ptr<IOtherAdsInitializationListener> listener) {
    // Completion is reported in each mode, LoadFails included; a listener that is gone by then is
    // skipped.
    engine::MainThread::Post([listener = std::move(listener)] {
        if (auto alive = listener.lock())
            alive->OnInitializationComplete();
    });
}

void DesktopOtherAdsService::Load(const std::string& placementId,
                                  std::shared_ptr<IOtherAdsCallBack> listener) {
    if (!listener)
        return;
    // Read at the call, so the reply follows the mode in force when the load was asked for.
    const bool fails = mode_ == Mode::LoadFails;
    engine::MainThread::Post([listener = std::move(listener), placementId, fails] {
        if (fails)
            listener->OnOtherAdsFailedToLoad(placementId, OtherAdsLoadError::NoFill, NoAdMessage);
        else
            listener->OnOtherAdsAdLoaded(placementId);
    });
}

void DesktopOtherAdsService::Show(const std::string& placementId,
                                  std::shared_ptr<IOtherAdsCallBack> listener) {
    if (!listener)
        return;
    // Counts calls that end in failure as well, but not those without a listener.
    ++shows_;
    const Mode mode = mode_;
    const double seconds = videoSeconds_;
    engine::MainThread::Post([listener = std::move(listener), placementId, mode, seconds] {
        switch (mode) {
            case Mode::LoadFails:
                listener->OnOtherAdsShowFailure(placementId, OtherAdsShowError::NotReady, NoAdMessage);
                return;
            case Mode::Watched:
            case Mode::ClosedEarly:
                listener->OnOtherAdsShowStart(placementId);
                listener->OnOtherAdsShowComplete(placementId, mode == Mode::Watched
                                                                  ? OtherAdsShowCompletionState::Completed
                                                                  : OtherAdsShowCompletionState::Skipped);
                return;
            case Mode::Player:
                // Not awaited: the coroutine takes its arguments by value, so its frame does not
                // rely on this function's captures.
                PlayStandIn(placementId, listener, seconds).Forget();
                return;
        }
    });
}

engine::Task<void> DesktopOtherAdsService::PlayStandIn(std::string placementId,
                                                       std::shared_ptr<IOtherAdsCallBack> listener,
                                                       double seconds) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr) {
        engine::Log::Warning(std::string("DesktopOtherAdsService: ") + NoScreenMessage);
        listener->OnOtherAdsShowFailure(placementId, OtherAdsShowError::NotReady, NoScreenMessage);
        co_return;
    }
    PopupUI_RewardedVideo* video = co_await station->CallPopup<PopupUI_RewardedVideo>();
    if (video == nullptr) {
        listener->OnOtherAdsShowFailure(placementId, OtherAdsShowError::VideoPlayerError, NoScreenMessage);
        co_return;
    }
    // Reported only once the popup exists, so both failure paths above end without a start event.
    listener->OnOtherAdsShowStart(placementId);
    video->Play(seconds, [listener, placementId](bool watched) {
        listener->OnOtherAdsShowComplete(placementId, watched ? OtherAdsShowCompletionState::Completed
                                                              : OtherAdsShowCompletionState::Skipped);
    });
}
