#pragma once

#include <functional>
#include <memory>

#include "songs/IMissionReports.h"
#include "songs/ISongUnlockPresentation.h"
#include "songs/SongServices.h"

namespace songs_test {

// What the songs reach of the missions and the song screens, as a test that does not compose those
// needs it: no report is counted, no challenge is cleared, an unlock shows nothing and goes on at once.
class NoMissionReports final : public IMissionReports {
public:
    void ReportScore_Diff(long long, int) override {}
    void ReportScore_Total(long long) override {}
    void ReportProgress_FullCombo(int) override {}
    void ReportProgress_AllPerfect() override {}
    void ReportProgress_FinishSong(int) override {}
    void ReportProgress_PlayedCharts() override {}
    void SetProgressSinger() override {}
    bool CheckChallengeClear(double) override { return false; }
};

class NoUnlockPresentation final : public ISongUnlockPresentation {
public:
    void ShowSongUnlock(int, std::function<void()> callback) override {
        if (callback)
            callback();
    }
    void ShowChartUnlock(int, int, std::function<void()> callback) override {
        if (callback)
            callback();
    }
};

inline void FillMissionReports() {
    SongServices::SetMissionReports(std::make_shared<NoMissionReports>());
}

inline void FillUnlockPresentation() {
    SongServices::SetUnlockPresentation(std::make_shared<NoUnlockPresentation>());
}

}  // namespace songs_test
