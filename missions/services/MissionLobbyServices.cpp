#include "missions/services/MissionLobbyServices.h"

#include "missions/achievements/PlayerMissionManager.h"

void MissionLobbyServices::PlayerMissionInit() {
    PlayerMissionManager::Init();
}
