/*
 * Logs the ad start-up call and does nothing else.
 */
#include "core/services/defaults/DefaultAdsManager.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultAdsManager::Init() {
    LogDefaultService("AdsManager.Init");
}
