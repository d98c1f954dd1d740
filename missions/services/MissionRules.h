#pragma once

#include "player/services/DefaultMissionRules.h"

// The shared rules of hunting areas, tasks and festivals with the missions subsystem's own entries for
// the island scene (the festival countdowns and the placing of the saved mission points) and the mission
// progress view's special point and rewards (MissionProgressRules).
class MissionRules final : public IMissionRules {
public:
    int AddExp(int costStamina) override { return shared_.AddExp(costStamina); }
    int AddExp_GameTask(const GameTaskData& row) override { return shared_.AddExp_GameTask(row); }
    int AddExp_ActivityTask(const ActivityTaskData& row) override { return shared_.AddExp_ActivityTask(row); }
    int MissionPointCostStamina(const HuntAreaSetting& setting) override {
        return shared_.MissionPointCostStamina(setting);
    }
    bool IsFestivalWorking(int mapID) override { return shared_.IsFestivalWorking(mapID); }
    int GetNowWorkingFestivalID(int mapID) override { return shared_.GetNowWorkingFestivalID(mapID); }
    void DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) override {
        shared_.DoFestivalEffect_OnStartMission(festivalID, data);
    }
    void DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) override {
        shared_.DoFestivalEffect_OnFinishMission(festivalID, data);
    }
    void InitFestival(int mapID) override { shared_.FestivalCountdown(mapID); }
    CDSystem_Festival& FestivalCountdown(int mapID) override { return shared_.FestivalCountdown(mapID); }
    int GetTotalSecond(int mapID) override { return shared_.GetTotalSecond(mapID); }
    std::vector<MissionPointPlace> MissionPointsToPlace(int mapID) override;
    void SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) override;
    void ShowSPPointSet(MissionProgressLocalData& data) override;
    void SetRewardItems(MissionProgressLocalData& data) override;

private:
    DefaultMissionRules shared_;
};
