#pragma once

#include "core/gameapi/IIAPManager.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"

// The shop's reads of the live save, and the setter of its profile record (nothing is written to the
// file), in both modes: the server purchases merge the server's profile into the live one. Holds no
// state.
class IAPManager_Getter_Client : public IIAPManager_Getter {
public:
    PlayerInfoData& GetPlayerInfoData() override { return profile_.GetPlayerInfoData(); }
    void SetPlayerInfoData(PlayerInfoData& playerInfoData) { profile_.SetPlayerInfoData(playerInfoData); }

private:
    PlayerInfoManager_Getter_Client profile_;
};
