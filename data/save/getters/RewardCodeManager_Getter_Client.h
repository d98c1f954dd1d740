#pragma once

#include "core/gameapi/IRewardCodeManager.h"
#include "data/save/SaveDataSystem.h"

// The reward-code family's reads of the live save. Holds no state.
class RewardCodeManager_Getter_Client : public IRewardCodeManager_Getter {
public:
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
};
