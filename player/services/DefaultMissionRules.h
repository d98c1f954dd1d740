#pragma once

#include "player/services/IMissionRules.h"

// Until the missions subsystem registers: the same rules, applied to the save.
class DefaultMissionRules final : public IMissionRules {
public:
    int AddExp(int costStamina) override;
    int AddExp_GameTask(const GameTaskData& row) override;
    int AddExp_ActivityTask(const ActivityTaskData& row) override;
    int MissionPointCostStamina(const HuntAreaSetting& setting) override;
    bool IsFestivalWorking(int mapID) override;
    int GetNowWorkingFestivalID(int mapID) override;
    void DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) override;
    void DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) override;
};
