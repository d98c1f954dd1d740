#include "missions/services/MissionLobbyServices.h"

#include "missions/achievements/PlayerMissionManager.h"
#include "player/profile/PlayerInfoManager.h"

void MissionLobbyServices::PlayerMissionInit() {
    // A save from before received items were met in the gallery meets what it holds (as the server's
    // stored states do when it starts).
    PlayerInfoManager::MeetHeldItems();
    PlayerMissionManager::Init();
}
