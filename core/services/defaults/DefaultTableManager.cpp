/*
 * Logs the table start-up and reports success without loading anything.
 */
#include "core/services/defaults/DefaultTableManager.h"

#include "core/services/defaults/DefaultServiceLog.h"

bool DefaultTableManager::Init() {
    LogDefaultService("TableManager.Init");
    return true;
}
