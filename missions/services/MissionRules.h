#pragma once

#include <map>
#include <memory>

#include "player/services/IMissionRules.h"

// The shared rules of hunting areas, tasks and festivals, applied to the save, with the missions
// subsystem's own entries for the island scene (the festival countdowns and the placing of the saved
// mission points) and the mission progress view's special point and rewards (MissionProgressRules).
class MissionRules final : public IMissionRules {
public:
    MissionRules();
    ~MissionRules() override;

    int AddExp(int costStamina) override;
    int AddExp_GameTask(const GameTaskData& row) override;
    int AddExp_ActivityTask(const ActivityTaskData& row) override;
    int MissionPointCostStamina(const HuntAreaSetting& setting) override;
    bool IsFestivalWorking(int mapID) override;
    int GetNowWorkingFestivalID(int mapID) override;
    void DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) override;
    void DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) override;
    void InitFestival(int mapID) override;
    CDSystem_Festival& FestivalCountdown(int mapID) override;
    int GetTotalSecond(int mapID) override;
    std::vector<MissionPointPlace> MissionPointsToPlace(int mapID) override;
    void SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) override;
    void ShowSPPointSet(MissionProgressLocalData& data) override;
    void SetRewardItems(MissionProgressLocalData& data) override;

private:
    std::map<int, std::unique_ptr<CDSystem_Festival>> festivals_;
};
