/*
 * Runs the task rules over every island of a state inside a refusable run, and refuses that run
 * when no island gained a record.
 */
#include "tools/devserver/TaskMissionSeeding.h"

#include <vector>

#include "core/services/ServerAPIResult.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "missions/tasks/TaskRules.h"
#include "tools/devserver/IslandFamilyRules.h"

bool TaskMissionSeeding::Make(wire::ApiSaveData& state) {
    if (!TableManager::IsInit())
        return false;
    bool made = false;
    // Nothing made leaves the state untouched (no write-back).
    IslandFamilyRules::RunRefusable(state, [&made] {
        const std::vector<int> islands = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Keys();
        // The call stands left of ||, so an island is still seeded after an earlier one made
        // something.
        for (const int mapID : islands)
            made = TaskRules::MakeTaskMissions(mapID) || made;
        return made ? ServerAPIResult::Success() : ServerAPIResult::Fail(0, "no task mission to make");
    });
    return made;
}
