#pragma once

#include <string>

// The platform's game services as the reports reach them, by report key: a score to a leaderboard and
// a percentage of progress to an achievement, and the platform's own screens of them. The desktop form
// reports nothing and has no screens (SocialPlatform_Desktop).
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;
    virtual void Authenticate() = 0;
    virtual void ReportScore(const std::string& key, long long score) = 0;
    virtual void ReportProgress(const std::string& key, double percent) = 0;
    // Opens the platform's leaderboard or achievement screen; false when there is none to open.
    virtual bool ShowLeaderboardUI() = 0;
    virtual bool ShowAchievementsUI() = 0;
};
