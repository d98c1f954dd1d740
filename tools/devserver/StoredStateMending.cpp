#include "tools/devserver/StoredStateMending.h"

#include <cmath>
#include <string>

#include "core/services/ServerAPIResult.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "tools/devserver/IslandFamilyRules.h"
#include "tools/devserver/SongRecordRules.h"
#include "tools/devserver/TaskMissionSeeding.h"

namespace {

// The missions reached but left unmarked, marked claimable; true when one was.
bool MarkReachedMissions() {
    SaveData& save = SaveDataSystem::Instance().SaveData;
    bool marked = false;
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData& row = *TableManager::AchievementTable.GetData(id);
        if (PlayerMissionManager::GetProgress(row.Condition, row.Conditionsub) < row.Targetvalue)
            continue;
        const PlayerMissionRewardData* kept = save.PlayerMissionRewardDatas.Find(id);
        if (kept != nullptr && kept->RewardState != PlayerMissionRewardData::RewardState_Progress)
            continue;
        PlayerMissionManager::SetRewardState(id, PlayerMissionRewardData::RewardState_Finish);
        marked = true;
    }
    return marked;
}

// The song counters missing or below what the kept records count, set from them; true when one was.
bool CountSongs(const wire::NullableBytes& songRecords) {
    const SaveData& save = SaveDataSystem::Instance().SaveData;
    const SongRecordRules::SongCounters songs = SongRecordRules::CountersOf(songRecords);
    const int values[] = {static_cast<int>(std::floor(songs.HighestRating)), songs.RankS, songs.FullCombo,
                          songs.FullPerfect};
    bool behind = false;
    for (int sub = 0; sub < 4; ++sub) {
        const std::string key =
            std::to_string(PlayerMissionManager::Condition_Song) + "_" + std::to_string(sub);
        behind = behind || !save.PlayerMissionProgressDatas.Contains(key) ||
                 values[sub] > PlayerMissionManager::GetProgress(PlayerMissionManager::Condition_Song,
                                                                 std::to_string(sub));
    }
    if (behind)
        PlayerMissionManager::SetProgressSinger(songs.HighestRating, songs.RankS, songs.FullCombo,
                                                songs.FullPerfect);
    return behind;
}

}  // namespace

bool StoredStateMending::Mend(wire::ApiSaveData& state, const wire::NullableBytes& songRecords) {
    if (!TableManager::IsInit())
        return false;
    bool mended = TaskMissionSeeding::Make(state);
    // Nothing to mend leaves the state untouched (no write-back).
    const IslandFamilyRules::Outcome missions = IslandFamilyRules::RunRefusable(state, [&songRecords] {
        SaveData& save = SaveDataSystem::Instance().SaveData;
        const size_t counters = save.PlayerMissionProgressDatas.size();
        PlayerMissionManager::MakeCounters();
        const bool counted = CountSongs(songRecords);
        const bool added = counted || save.PlayerMissionProgressDatas.size() != counters;
        const bool marked = MarkReachedMissions();
        const bool met = PlayerInfoManager::MeetHeldItems();
        return added || marked || met ? ServerAPIResult::Success()
                                      : ServerAPIResult::Fail(0, "no player mission to mend");
    });
    return !missions.refusal || mended;
}
