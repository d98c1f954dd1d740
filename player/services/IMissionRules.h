#pragma once

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"

class EffectMathData;

// The shared rules of hunting areas, tasks and festivals that the work effects use. Implemented by
// missions/ (HuntAreaManagerBase, FestivalManagerBase), registered in PlayerServices; the default
// applies the same rules to the save.
class IMissionRules {
public:
    virtual ~IMissionRules() = default;
    // Twice the stamina cost, rounded half to even.
    virtual int AddExp(int costStamina) = 0;
    virtual int AddExp_GameTask(const GameTaskData& row) = 0;
    virtual int AddExp_ActivityTask(const ActivityTaskData& row) = 0;
    // (CostStamina - 5) / 10 x 5 in integer division.
    virtual int MissionPointCostStamina(const HuntAreaSetting& setting) = 0;
    // A festival names its id on the island and has not ended.
    virtual bool IsFestivalWorking(int mapID) = 0;
    // The island's festival id; 0 when none.
    virtual int GetNowWorkingFestivalID(int mapID) = 0;
    // The festival's buff effects a then b.
    virtual void DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) = 0;
    virtual void DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) = 0;
};
