#pragma once

#include <map>
#include <memory>

#include "player/services/IMissionRules.h"

// Until the missions subsystem registers: the same rules, applied to the save; the island scene's
// entries and the progress view's special point log "[default] <operation>" (no mission point is
// placed, no special point shown).
class DefaultMissionRules final : public IMissionRules {
public:
    DefaultMissionRules();
    ~DefaultMissionRules() override;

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
    // The view's special point is never shown; the rewards are the search points' without a bonus.
    void SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) override;
    void ShowSPPointSet(MissionProgressLocalData& data) override;
    void SetRewardItems(MissionProgressLocalData& data) override;

private:
    std::map<int, std::unique_ptr<CDSystem_Festival>> festivals_;
};
