/*
 * Logs the map data request and returns a finished task, so an awaiting caller has nothing to wait
 * for.
 */
#include "core/services/defaults/DefaultMapDataSystem.h"

#include "core/services/defaults/DefaultServiceLog.h"

#include "engine/tasks/TaskCombinators.h"

engine::Task<void> DefaultMapDataSystem::InitMapData() {
    LogDefaultService("MapDataSystem.InitMapData");
    return engine::CompletedTask();
}
