/*
 * Logs the initialization and sets the flag that decides what LoginPlatform answers.
 */
#include "core/services/defaults/DefaultLocalSaveDataSystem.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultLocalSaveDataSystem::initialization() {
    LogDefaultService("LocalSaveDataSystem.initialization");
    initialized_ = true;
}
