#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "ui/ads/IOtherAdsService.h"

// The second service on a desktop build, offline. By default it offers a stand-in video
// (PopupUI_RewardedVideo) that the player watches to the end or closes early. Told so (settings,
// tests, development runs), it answers by itself: a video watched to the end, one closed early, or
// loads that fail (no ad available). Every reply arrives on the main thread, never inside the call.
class DesktopOtherAdsService : public IOtherAdsService {
public:
    enum class Mode { Player, Watched, ClosedEarly, LoadFails };

    static constexpr const char* NoAdMessage = "no rewarded ads on this build (offline)";
    static constexpr const char* NoScreenMessage = "no screen to play the stand-in video on";

    explicit DesktopOtherAdsService(Mode mode = Mode::Player, double videoSeconds = 5.0)
        : mode_(mode), videoSeconds_(videoSeconds) {}

    // "Player", "Watched", "ClosedEarly" or "LoadFails"; anything else is Player, with a warning.
    static Mode ModeNamed(const std::string& name);

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    int Shows() const { return shows_; }

    void Initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<IOtherAdsInitializationListener> listener) override;
    void Load(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) override;
    void Show(const std::string& placementId, std::shared_ptr<IOtherAdsCallBack> listener) override;

private:
    static engine::Task<void> PlayStandIn(std::string placementId,
                                          std::shared_ptr<IOtherAdsCallBack> listener, double seconds);

    Mode mode_;
    double videoSeconds_;
    int shows_ = 0;
};
