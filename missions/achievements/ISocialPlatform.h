#pragma once

#include <string>

// The platform's game services as the reports reach them, by report key: a score to a leaderboard and
// a percentage of progress to an achievement. The desktop form reports nothing (SocialPlatform_Desktop).
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;
    virtual void Authenticate() = 0;
    virtual void ReportScore(const std::string& key, long long score) = 0;
    virtual void ReportProgress(const std::string& key, double percent) = 0;
};
