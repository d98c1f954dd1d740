/*
 * Brings a stored state up to date by seeding task missions and then mending player missions on
 * the live save. The song counters are raised before reached missions are marked, so new progress
 * is seen in the same pass.
 */
#include "tools/devserver/StoredStateMending.h"

#include "core/services/ServerAPIResult.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "tools/devserver/IslandFamilyRules.h"
#include "tools/devserver/SongRecordRules.h"
#include "tools/devserver/TaskMissionSeeding.h"

bool StoredStateMending::Mend(wire::ApiSaveData& state, const wire::NullableBytes& songRecords) {
    if (!TableManager::IsInit())
        return false;
    bool mended = TaskMissionSeeding::Make(state);
    // Nothing to mend leaves the state untouched (no write-back).
    const IslandFamilyRules::Outcome missions = IslandFamilyRules::RunRefusable(state, [&songRecords] {
        SaveData& save = SaveDataSystem::Instance().SaveData;
        // A grown entry count is how counters newly made by MakeCounters are noticed.
        const size_t counters = save.PlayerMissionProgressDatas.size();
        PlayerMissionManager::MakeCounters();
        const bool counted = SongRecordRules::RaiseCounters(songRecords);
        const bool added = counted || save.PlayerMissionProgressDatas.size() != counters;
        const bool marked = PlayerMissionManager::MarkReached();
        const bool met = PlayerInfoManager::MeetHeldItems();
        // The failure is only a signal that nothing changed; its text is not reported as an error.
        return added || marked || met ? ServerAPIResult::Success()
                                      : ServerAPIResult::Fail(0, "no player mission to mend");
    });
    // True when either part changed something.
    return !missions.refusal || mended;
}
