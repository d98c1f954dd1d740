/*
 * Tracks one achievement from in progress through finished to reward taken, as a plain number that
 * starts at RewardState_Progress.
 */
#pragma once

#include <string>

#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"

// The reward state of one achievement.
struct PlayerMissionRewardData {
    static constexpr int RewardState_Progress = 0;
    static constexpr int RewardState_Finish = 1;
    static constexpr int RewardState_GetReward = 2;

    std::string AchievementID;
    int RewardState = 0;
    // Uses the minimum marked UTC, unlike mission and festival times, which start unmarked.
    engine::DateTime FinishTime = SaveTime::MinUtc();

    PlayerMissionRewardData() = default;
    explicit PlayerMissionRewardData(std::string achievementID) : AchievementID(std::move(achievementID)) {}

    bool operator==(const PlayerMissionRewardData&) const = default;

    BRIM_JSON_FIELDS(PlayerMissionRewardData, AchievementID, RewardState, FinishTime)
};
