/*
 * Logs the social start-up call and does nothing else.
 */
#include "core/services/defaults/DefaultSocialManager.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultSocialManager::Init() {
    LogDefaultService("SocialManager.Init");
}
