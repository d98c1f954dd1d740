#pragma once

#include <optional>
#include <string>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/ItemValueStateData.h"

// Claiming a player mission's reward, applied to the live save by the local manager and, on the
// user's state, by the development server. The check changes nothing; the claim expects it passed.
class AchievementRules {
public:
    AchievementRules() = delete;

    static constexpr int AchievementError = 1101;
    static constexpr int MusicCoinFull = 1102;
    static constexpr int MusicCoinCap = 9999;

    // The achievement's reward stack; nothing for an id the table lacks.
    static std::optional<ItemValueStateData> RewardOf(const std::string& achievementID);
    // 1102 when the music coins would pass their cap: a claim may end one above it (9950 + 50), no
    // further.
    static ServerAPIResult CheckMusicCoins(const std::string& achievementID);
    // The row exists, the coins have room, the counter (unless checkTarget is false) reached the target,
    // and the reward was not taken.
    static ServerAPIResult CheckGetReward(const std::string& achievementID, bool checkTarget);
    // Pays the reward on island 0 and marks it taken.
    static ItemValueStateData GetReward(const std::string& achievementID);
};
