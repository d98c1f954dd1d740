/*
 * Turns each analytics call into one log line, with the process name appended as given.
 */
#include "core/services/defaults/DefaultAnalyticsManager.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultAnalyticsManager::InitializeAsync() {
    LogDefaultService("AnalyticsManager.InitializeAsync");
}

void DefaultAnalyticsManager::AnalyticsInProcess(const std::string& process) {
    LogDefaultService("AnalyticsManager.AnalyticsInProcess " + process);
}
