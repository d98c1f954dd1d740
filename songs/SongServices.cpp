#include "songs/SongServices.h"

#include <string>
#include <utility>

#include "core/services/ServiceSlots.h"
#include "engine/base/Log.h"

namespace {

void LogDefault(const std::string& operation) {
    engine::Log::Message("[default] " + operation);
}

class DefaultUnlockPresentation final : public ISongUnlockPresentation {
public:
    void ShowSongUnlock(int songId, std::function<void()> callback) override {
        LogDefault("ShowSongUnlock " + std::to_string(songId));
        if (callback)
            callback();
    }
    void ShowChartUnlock(int songId, int difficulty, std::function<void()> callback) override {
        LogDefault("ShowChartUnlock " + std::to_string(songId) + " " + std::to_string(difficulty));
        if (callback)
            callback();
    }
};

class DefaultMissionReports final : public IMissionReports {
public:
    void ReportScore_Diff(long long totalScore, int difficulty) override {
        LogDefault("ReportScore_Diff " + std::to_string(totalScore) + " " + std::to_string(difficulty));
    }
    void ReportScore_Total(long long totalScore) override {
        LogDefault("ReportScore_Total " + std::to_string(totalScore));
    }
    void ReportProgress_FullCombo(int difficulty) override {
        LogDefault("ReportProgress_FullCombo " + std::to_string(difficulty));
    }
    void ReportProgress_AllPerfect() override { LogDefault("ReportProgress_AllPerfect"); }
    void ReportProgress_FinishSong(int difficulty) override {
        LogDefault("ReportProgress_FinishSong " + std::to_string(difficulty));
    }
    void ReportProgress_PlayedCharts() override { LogDefault("ReportProgress_PlayedCharts"); }
    void SetProgressSinger() override { LogDefault("PlayerMissionManager.SetProgressSinger"); }
    bool CheckChallengeClear(double /*score*/) override {
        LogDefault("CheckChallengeClear");
        return false;
    }
};

struct Slots {
    std::shared_ptr<ISongUnlockPresentation> unlockPresentation;
    std::shared_ptr<IMissionReports> missionReports;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<ISongUnlockPresentation> SongServices::UnlockPresentation() {
    return SlotOrDefault<DefaultUnlockPresentation>(Registry().unlockPresentation);
}

void SongServices::SetUnlockPresentation(std::shared_ptr<ISongUnlockPresentation> service) {
    Registry().unlockPresentation = std::move(service);
}

std::shared_ptr<IMissionReports> SongServices::MissionReports() {
    return SlotOrDefault<DefaultMissionReports>(Registry().missionReports);
}

void SongServices::SetMissionReports(std::shared_ptr<IMissionReports> service) {
    Registry().missionReports = std::move(service);
}

void SongServices::ResetToDefaults() {
    Registry() = Slots{};
}
