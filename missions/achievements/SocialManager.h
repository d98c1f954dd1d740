#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/services/ISocialManager.h"
#include "missions/achievements/ISocialPlatform.h"
#include "songs/IMissionReports.h"

// The leaderboards and achievements of the platform, by report key: the scores per difficulty and in
// total, full combos, all-perfect plays, played charts, high ranks per difficulty and story chapters. A
// progress is the count over its achievement's target as a percentage; a target of 0 (or a key the
// table lacks) is skipped with a log line. Before Init nothing is reported or opened. The music-challenge
// verdict is the set-up challenge's; the song counters of the player missions follow each result.
class SocialManager final : public ISocialManager, public IMissionReports {
public:
    static constexpr const char* NoGameServicesKey = "Error_NoGameServices";

    explicit SocialManager(std::shared_ptr<ISocialPlatform> platform);

    void Init() override;
    void ReportScore_Total(long long totalScore) override;
    void ReportScore_Diff(long long totalScore, int difficulty) override;
    void ReportProgress_FullCombo(int difficulty) override;
    void ReportProgress_AllPerfect() override;
    void ReportProgress_PlayedCharts() override;
    void ReportProgress_FinishSong(int difficulty) override;
    void ReportProgress_StoryClear();
    void SetProgressSinger() override;
    // The platform's screens; where the platform has none, the player is told so ("UI" entry
    // "Error_NoGameServices").
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    bool CheckChallengeClear(double score) override;

    // The percentage of count over the key's target; nothing for a target of 0 or a missing key.
    static std::optional<double> Percent(const std::string& key, int count);

private:
    void Progress(const std::string& key, int count);
    // Whether the platform is started; logs the refusal of `operation` when not.
    bool Ready(const char* operation) const;
    std::shared_ptr<ISocialPlatform> platform_;
    bool started_ = false;
};
