/*
 * Turns counter updates into claimable rewards. A counter write raises the progress event; the
 * listener connected by StartWorkers finds the rows watching that counter, and SetRewardState
 * moves the reached ones to RewardState_Finish, raising the reward event in turn. The row index,
 * both connections and the recount flag sit in one static Workers, while counters and reward
 * records sit in the live save. When no worker runs, MarkReached can still find the reached rows
 * from the table.
 */
#include "missions/achievements/PlayerMissionManager.h"

#include <cmath>
#include <map>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "songs/SongRecordCounters.h"
#include "songs/SongRecordManager.h"

namespace {

// Condition 7 with sub-condition "2" gives "7_2". The saved counters and the worker index both use
// this form, so a change here would orphan the counters already saved.
std::string Key(int conditionID, const std::string& conditionSubID) {
    return std::to_string(conditionID) + "_" + conditionSubID;
}

// The achievements by the key of the counter they watch, so a counter update walks only its own rows.
struct Workers {
    // A multimap, because several achievements may watch one counter with different targets.
    std::multimap<std::string, std::string> byCounter;
    engine::ScopedConnection listener;
    engine::ScopedConnection rewardListener;
    size_t count = 0;
    // Set while the song counters are counted again, so their own updates do not start another count.
    bool countingSongs = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

SaveData& Save() {
    return SaveDataSystem::Instance().SaveData;
}

// The row's counter reached its target while its reward is still in progress (a row without a reward
// record is).
bool Reached(const std::string& achievementID) {
    const AchievementData* row = TableManager::AchievementTable.GetData(achievementID);
    if (row == nullptr ||
        PlayerMissionManager::GetProgress(row->Condition, row->Conditionsub) < row->Targetvalue)
        return false;
    // Refusing finished and taken rows keeps a paid reward from becoming claimable again. It also
    // ends the chain of events: marking a row finished wakes its worker, which finds the state
    // already changed and stops.
    const PlayerMissionRewardData* kept = Save().PlayerMissionRewardDatas.Find(achievementID);
    return kept == nullptr || kept->RewardState == PlayerMissionRewardData::RewardState_Progress;
}

}  // namespace

void PlayerMissionManager::Init() {
    // The counters must exist and the listeners must be connected before the songs are counted, so
    // that this first count can already mark the rows it completes.
    MakeCounters();
    StartWorkers(true);
    SetProgressSinger();
}

void PlayerMissionManager::MakeCounters() {
    for (const int id : TableManager::AchievementTypeTable.ListID()) {
        const AchievementTypeData& row = *TableManager::AchievementTypeTable.GetData(id);
        const std::string key = Key(row.Condition, row.Conditionsub);
        // Only missing counters are created, so running this again on a save in use keeps its
        // progress.
        if (!Save().PlayerMissionProgressDatas.Contains(key))
            Save().PlayerMissionProgressDatas.Set(key,
                                                  PlayerMissionProgressData(row.Condition, row.Conditionsub));
    }
}

void PlayerMissionManager::StartWorkers(bool countSongs) {
    Workers& workers = TheWorkers();
    workers.byCounter.clear();
    workers.count = 0;
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData& row = *TableManager::AchievementTable.GetData(id);
        workers.byCounter.emplace(Key(row.Condition, row.Conditionsub), id);
        ++workers.count;
    }
    workers.listener = PlayerMissionEvents::OnPlayerMissionProgressUpdate().Connect(
        [countSongs](int conditionID, std::string conditionSubID) {
            // The song counters are the device's own count of its records (which hold every record the
            // server keeps once pulled): a server's stored value never stands in for them.
            if (countSongs && conditionID == Condition_Song && !TheWorkers().countingSongs)
                SetProgressSinger();
            // Runs for the updates made inside a recount as well: the flag holds back only another
            // count, so each song counter updated there still wakes its own rows.
            WakeWorkers(conditionID, conditionSubID);
        });
    // Covers a reward record that is put back to progress while its counter already stands at the
    // target; no counter update would follow to wake that row.
    workers.rewardListener = PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect(
        [](std::string achievementID) { WakeWorker(achievementID); });
}

void PlayerMissionManager::StopWorkers() {
    Workers& workers = TheWorkers();
    workers.listener.Disconnect();
    workers.rewardListener.Disconnect();
    workers.byCounter.clear();
    workers.count = 0;
}

size_t PlayerMissionManager::WorkerCount() {
    return TheWorkers().count;
}

void PlayerMissionManager::WakeWorkers(int conditionID, const std::string& conditionSubID) {
    // The reached ids are copied out first, so no iterator into the index is in use when
    // SetRewardState raises its event.
    const auto [first, last] = TheWorkers().byCounter.equal_range(Key(conditionID, conditionSubID));
    std::vector<std::string> reached;
    for (auto it = first; it != last; ++it) {
        if (Reached(it->second))
            reached.push_back(it->second);
    }
    for (const std::string& id : reached)
        SetRewardState(id, PlayerMissionRewardData::RewardState_Finish);
}

void PlayerMissionManager::WakeWorker(const std::string& achievementID) {
    if (Reached(achievementID))
        SetRewardState(achievementID, PlayerMissionRewardData::RewardState_Finish);
}

bool PlayerMissionManager::MarkReached() {
    // Walks the achievement table and not the worker index, so it also works when no worker was
    // started or after StopWorkers.
    std::vector<std::string> reached;
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        if (Reached(id))
            reached.push_back(id);
    }
    for (const std::string& id : reached)
        SetRewardState(id, PlayerMissionRewardData::RewardState_Finish);
    return !reached.empty();
}

void PlayerMissionManager::SetProgress(int conditionID, const std::string& conditionSubID, int progress) {
    PlayerMissionCounters::SetProgress(conditionID, conditionSubID, progress);
}

void PlayerMissionManager::AddProgress(int conditionID, const std::string& conditionSubID, int addProgress) {
    PlayerMissionCounters::AddProgress(conditionID, conditionSubID, addProgress);
}

int PlayerMissionManager::GetProgress(int conditionID, const std::string& conditionSubID) {
    return PlayerMissionCounters::GetProgress(conditionID, conditionSubID);
}

void PlayerMissionManager::SetProgressSinger() {
    // Both inputs are this process's own song records, so a caller counting for another user needs
    // the overload that takes values.
    const SongRecordCounters counted =
        SongRecordCounters::Of(SongRecordManager::songRecordDatas(), SongRecordManager::HighestRating());
    SetProgressSinger(counted.HighestRating, counted.RankS, counted.FullCombo, counted.FullPerfect);
}

void PlayerMissionManager::SetProgressSinger(float highestRating, int rankS, int fullCombo, int fullPerfect) {
    bool& counting = TheWorkers().countingSongs;
    // Only the call that raised the flag lowers it. A nested call leaves it set, so the remaining
    // updates of the outer call still start no recount.
    const bool outer = !counting;
    counting = true;
    // The counter is a whole number: a rating of 12.97 is stored as 12 and does not reach a target
    // of 13.
    SetProgress(Condition_Song, "0", static_cast<int>(std::floor(highestRating)));
    SetProgress(Condition_Song, "1", rankS);
    SetProgress(Condition_Song, "2", fullCombo);
    SetProgress(Condition_Song, "3", fullPerfect);
    if (outer)
        counting = false;
}

void PlayerMissionManager::SetRewardState(const std::string& achievementID, int rewardState) {
    PlayerMissionRewardData& record = GetPlayerMissionRewardData(achievementID);
    // A claim judged where no worker marked the row reached (the server) dates the row by the claim.
    const bool undated = record.FinishTime == PlayerMissionRewardData().FinishTime;
    // Finishing dates the row each time. Claiming dates it only when no date is kept and the
    // reward was not yet taken: a row finished at 10:00 and claimed at 12:00 keeps 10:00. The test
    // needs the old state, so it comes before the assignment below.
    if (rewardState == PlayerMissionRewardData::RewardState_Finish ||
        (rewardState == PlayerMissionRewardData::RewardState_GetReward &&
         record.RewardState != PlayerMissionRewardData::RewardState_GetReward && undated))
        record.FinishTime = engine::DateTime::UtcNow();
    // Stored before the event, because the worker reads the state from the save. A row set to
    // progress with its counter still at the target therefore turns finished again during this
    // call.
    record.RewardState = rewardState;
    PlayerMissionEvents::OnPlayerMissionRewardStateChange().Invoke(achievementID);
}

PlayerMissionRewardData& PlayerMissionManager::GetPlayerMissionRewardData(const std::string& achievementID) {
    // A record is added on first use and then given its id. The caller gets a reference into the
    // live save, so what SetRewardState writes through it is kept.
    auto [record, added] = Save().PlayerMissionRewardDatas.FindOrAdd(achievementID);
    if (added)
        record = PlayerMissionRewardData(achievementID);
    return record;
}

void PlayerMissionManager::DailyRefresh() {
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData& row = *TableManager::AchievementTable.GetData(id);
        if (row.Missiontype != MissionType_Daily)
            continue;
        // Written directly, since SetProgress would keep the larger old value. The reset must come
        // before the state change: with the counter still at its target, the reward event would
        // mark the row finished again at once.
        if (PlayerMissionProgressData* record =
                Save().PlayerMissionProgressDatas.Find(Key(row.Condition, row.Conditionsub)))
            record->Progress = 0;
        SetRewardState(id, PlayerMissionRewardData::RewardState_Progress);
    }
}
