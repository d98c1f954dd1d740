/*
 * Stands in for game services on the desktop by logging what would have been reported or opened.
 */
#include "missions/achievements/SocialPlatform_Desktop.h"

#include "engine/base/Log.h"

void SocialPlatform_Desktop::Authenticate() {
    engine::Log::Message("Authenticate: no platform game services on the desktop");
}

void SocialPlatform_Desktop::ReportScore(const std::string& key, long long /*score*/) {
    Note(key);
}

void SocialPlatform_Desktop::ReportProgress(const std::string& key, double /*percent*/) {
    Note(key);
}

bool SocialPlatform_Desktop::ShowLeaderboardUI() {
    // The false result makes SocialManager show its notice to the player.
    engine::Log::Message("SocialManager: the desktop has no leaderboard screen");
    return false;
}

bool SocialPlatform_Desktop::ShowAchievementsUI() {
    engine::Log::Message("SocialManager: the desktop has no achievement screen");
    return false;
}

void SocialPlatform_Desktop::Note(const std::string& key) {
    // The insert succeeds just once per key, which keeps repeated reports from filling the log.
    // Scores and progress share this set.
    if (logged_.insert(key).second)
        engine::Log::Message("SocialManager: \"" + key + "\" is not reported on the desktop");
}
