/*
 * Logs the load, leaving out the user ID, and returns a task that is already complete.
 */
#include "core/services/defaults/DefaultSaveDataSystem.h"

#include "core/services/defaults/DefaultServiceLog.h"

#include "engine/tasks/TaskCombinators.h"

engine::Task<void> DefaultSaveDataSystem::Load(std::string /*userID*/) {
    LogDefaultService("SaveDataSystem.Load");
    return engine::CompletedTask();
}
