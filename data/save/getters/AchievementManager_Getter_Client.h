#pragma once

#include <string>

#include "core/gameapi/IAchievementManager.h"
#include "data/save/SaveDataSystem.h"

// The achievement family's reads of the live save. Holds no state.
class AchievementManager_Getter_Client : public IAchievementManager_Getter {
public:
    PlayerMissionRewardData& GetPlayerMissionRewardData(const std::string& achievementID) override {
        return SaveDataSystem::Instance().Get_PlayerMissionRewardData(achievementID);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
};
