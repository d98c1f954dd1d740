#pragma once

#include <string>
#include <vector>

#include "data/save/model/PlayerMissionRewardData.h"
#include "engine/base/Event.h"

// The player missions: progress counters by condition and sub-condition (key "{0}_{1}"), the reward
// state of every achievement, and one worker per achievement that marks it claimable when its counter
// reaches the target. The events are PlayerMissionEvents' (the server merge raises them too). Main
// thread only.
class PlayerMissionManager {
public:
    PlayerMissionManager() = delete;

    static constexpr int Condition_Work = 0;
    static constexpr int Condition_Gallery = 1;
    static constexpr int Condition_Song = 10;
    static constexpr const char* Work_HuntArea = "0";
    static constexpr const char* Work_MissionPoint = "1";
    static constexpr const char* Work_Festival = "3";
    static constexpr const char* Gallery_SearchPoint = "0";
    static constexpr int MissionType_Daily = 0;

    // Creates the missing counters, makes one worker per achievement (dropping the earlier ones), and
    // computes the song counters.
    static void Init();
    // Keeps the larger value; raises the progress event unless the value is lower.
    static void SetProgress(int conditionID, const std::string& conditionSubID, int progress);
    static void AddProgress(int conditionID, const std::string& conditionSubID, int addProgress);
    static int GetProgress(int conditionID, const std::string& conditionSubID);
    // The four song counters from the song records' statistics.
    static void SetProgressSinger();
    // The same counters from given values: the highest rating (rounded down), the charts ranked S or
    // above, with a full combo and with the full score.
    static void SetProgressSinger(float highestRating, int rankS, int fullCombo, int fullPerfect);
    static void SetRewardState(const std::string& achievementID, int rewardState);
    static PlayerMissionRewardData& GetPlayerMissionRewardData(const std::string& achievementID);
    // The device's own counters, raised by the local rules (and the development server's): one more
    // work of that kind collected, and the search points found so far.
    static void CountWork(const char* workSub);
    static void CountFoundSearchPoints();
    // Every daily row back to no progress and an unclaimed reward.
    static void DailyRefresh();
    // The achievements with a worker (one per achievement row after Init).
    static size_t WorkerCount();
    // The workers' reaction to a counter update (what the progress event calls).
    static void WakeWorkers(int conditionID, const std::string& conditionSubID);
};
