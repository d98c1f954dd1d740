/*
 * Copies a separate profile into the shared live object before setting it back, so its holders see
 * the change.
 */
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"

#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"

PlayerInfoData& PlayerInfoManager_Getter_Client::GetPlayerInfoData() {
    return SaveDataSystem::Instance().Get_PlayerInfoData();
}

void PlayerInfoManager_Getter_Client::SetPlayerInfoData(PlayerInfoData& playerInfoData) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    std::shared_ptr<PlayerInfoData> live = save.Get_PlayerInfoDataShared();
    // The live record itself may be passed in; then nothing needs copying.
    if (live.get() != &playerInfoData)
        *live = playerInfoData;
    save.Set_PlayerInfoData(std::move(live));
}
