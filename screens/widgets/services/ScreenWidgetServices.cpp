#include "screens/widgets/services/ScreenWidgetServices.h"

#include <string>
#include <utility>

#include "core/services/ServiceSlots.h"
#include "core/services/defaults/DefaultServiceLog.h"

namespace {

class DefaultSongRecords final : public ISongRecords {
public:
    float NowRating() override {
        LogDefaultService("SongRecordManager.NowRating");
        return 0.0f;
    }
};

class DefaultMusicCoinScore final : public IMusicCoinScore {
public:
    std::array<int, 5> CalMusicCoinDetails() override {
        LogDefaultService("MusicScore.CalMusicCoinDetails");
        return {0, 0, 0, 0, 0};
    }
    std::optional<std::string> MusicSkillCondition() override { return std::nullopt; }
    bool CheckMusicSkill() override { return false; }
};

// Until the failure strategies are registered: the failure is logged and the caller gives up.
class DefaultFailures final : public IApiFailures {
public:
    void DoError(int code, const std::string& message, Action /*repeat*/, Action continuation) override {
        LogDefaultService("IAPIErrorStrategy.DoError " + std::to_string(code) + " " + message);
        if (continuation)
            continuation();
    }
    void DoError_IAP(int code, const std::string& message, Action /*repeat*/, Action continuation) override {
        LogDefaultService("IAPIErrorStrategy_IAP.DoError " + std::to_string(code) + " " + message);
        if (continuation)
            continuation();
    }
};

struct Slots {
    std::shared_ptr<ISongRecords> songRecords;
    std::shared_ptr<IMusicCoinScore> musicCoinScore;
    std::shared_ptr<IApiFailures> failures;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<ISongRecords> ScreenWidgetServices::SongRecords() {
    return SlotOrDefault<DefaultSongRecords>(Registry().songRecords);
}
void ScreenWidgetServices::SetSongRecords(std::shared_ptr<ISongRecords> service) {
    Registry().songRecords = std::move(service);
}

std::shared_ptr<IMusicCoinScore> ScreenWidgetServices::MusicCoinScore() {
    return SlotOrDefault<DefaultMusicCoinScore>(Registry().musicCoinScore);
}
void ScreenWidgetServices::SetMusicCoinScore(std::shared_ptr<IMusicCoinScore> service) {
    Registry().musicCoinScore = std::move(service);
}

std::shared_ptr<IApiFailures> ScreenWidgetServices::Failures() {
    return SlotOrDefault<DefaultFailures>(Registry().failures);
}
void ScreenWidgetServices::SetFailures(std::shared_ptr<IApiFailures> service) {
    Registry().failures = std::move(service);
}

void ScreenWidgetServices::ResetToDefaults() {
    Registry() = Slots{};
}
