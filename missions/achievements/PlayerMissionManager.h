#pragma once

#include <string>
#include <vector>

#include "data/save/model/PlayerMissionRewardData.h"
#include "engine/base/Event.h"
#include "player/profile/PlayerMissionCounters.h"

// The player missions: progress counters by condition and sub-condition (key "{0}_{1}", raised by the
// rules through PlayerMissionCounters), the reward state of every achievement, and one worker per
// achievement that marks it claimable when its counter reaches the target. The events are
// PlayerMissionEvents' (the server merge raises them too). Main thread only.
class PlayerMissionManager {
public:
    PlayerMissionManager() = delete;

    static constexpr int Condition_Song = PlayerMissionCounters::Condition_Song;
    static constexpr int MissionType_Daily = 0;

    // Creates the missing counters, makes one worker per achievement (dropping the earlier ones), and
    // computes the song counters.
    static void Init();
    // The counter of every achievement type the live save lacks, at 0.
    static void MakeCounters();
    // One worker per achievement, dropping the earlier ones: a row whose counter reaches its target is
    // marked claimable (and dated) when the counter is written. With `countSongs`, an update of a song
    // counter counts the song records of this process again (the device's own count); without, the
    // song counters are what their writer set (the server, which counts each user's kept records).
    static void StartWorkers(bool countSongs = true);
    // No worker any more (nothing marks a row until the next start).
    static void StopWorkers();
    // Keeps the larger value; raises the progress event unless the value is lower.
    static void SetProgress(int conditionID, const std::string& conditionSubID, int progress);
    static void AddProgress(int conditionID, const std::string& conditionSubID, int addProgress);
    static int GetProgress(int conditionID, const std::string& conditionSubID);
    // The four song counters counted from the song records (SongRecordCounters, as the server counts).
    static void SetProgressSinger();
    // The same counters from given values: the highest rating (rounded down), the charts ranked S or
    // above, with a full combo and with the full score.
    static void SetProgressSinger(float highestRating, int rankS, int fullCombo, int fullPerfect);
    static void SetRewardState(const std::string& achievementID, int rewardState);
    static PlayerMissionRewardData& GetPlayerMissionRewardData(const std::string& achievementID);
    // Every daily row back to no progress and an unclaimed reward.
    static void DailyRefresh();
    // The achievements with a worker (one per achievement row after Init).
    static size_t WorkerCount();
    // The workers' reaction to a counter update (what the progress event calls).
    static void WakeWorkers(int conditionID, const std::string& conditionSubID);
    // One worker's reaction to its reward record being stored (what the reward event calls): a row
    // left unclaimable whose counter reached the target is marked claimable.
    static void WakeWorker(const std::string& achievementID);
    // Every row whose counter reached its target while nothing marked it, marked claimable (and dated),
    // as the workers mark them; true when one was.
    static bool MarkReached();
};
