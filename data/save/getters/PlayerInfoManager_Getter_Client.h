#pragma once

#include "core/gameapi/IPlayerInfoManager.h"
#include "data/save/model/PlayerInfoData.h"

// The profile family's reads and its setter over the live save. Holds no state.
class PlayerInfoManager_Getter_Client : public IPlayerInfoManager_Getter {
public:
    PlayerInfoData& GetPlayerInfoData() override;
    // Puts the live record back into the save (nothing is written to the file).
    void SetPlayerInfoData(PlayerInfoData& playerInfoData);
};
