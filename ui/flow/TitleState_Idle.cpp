/*
 * Asks about ad tracking on every start of this phase.
 */
#include "ui/flow/TitleState_Idle.h"

#include "ui/ads/AdsManager.h"

void TitleState_Idle::StateStart() {
    AdsManager::AdTrackingEnableAsk();
}
