/*
 * Tests island ownership by purchase record and signals a refusal.
 */
#include "shop/cards/IslandProductCheck.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "widgets/MessageManager.h"

bool IslandProductCheck::IslandOwned(int mapID) {
    return mapID == 0 || PlayerInfoManager::Have_PurchasedID("map_" + std::to_string(mapID));
}

void IslandProductCheck::Refuse(int mapID) {
    SoundManager::Instance().PlaySound(eSound::SE_Error);
    // The message counts islands from 1, so id 0 is named 1.
    MessageManager::Error_IslandNotUnlock(mapID + 1).Forget();
}
