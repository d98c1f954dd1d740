#pragma once

#include <set>
#include <string>

#include "missions/achievements/ISocialPlatform.h"

// The desktop has no platform game services: every report is dropped, and the first report of each
// key writes one log line; there are no platform screens to open.
class SocialPlatform_Desktop final : public ISocialPlatform {
public:
    void Authenticate() override;
    void ReportScore(const std::string& key, long long score) override;
    void ReportProgress(const std::string& key, double percent) override;
    bool ShowLeaderboardUI() override;
    bool ShowAchievementsUI() override;

private:
    void Note(const std::string& key);
    std::set<std::string> logged_;
};
