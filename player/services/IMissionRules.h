#pragma once

#include <string>
#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"
#include "engine/base/Vector2.h"

class CDSystem_Festival;
class EffectMathData;
struct MissionProgressLocalData;

// The shared rules of hunting areas, tasks and festivals that the work effects and the island scene use.
// Implemented by missions/ (MissionRules over HuntAreaManagerBase, FestivalManagerBase,
// MissionPointSystem), registered in PlayerServices.
class IMissionRules {
public:
    // A mission point the island scene places: its record's key and the position of its area point.
    struct MissionPointPlace {
        std::string MissionID;
        engine::Vector2 Pos{0.0f, 0.0f};
    };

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

    // ---- The island scene's entries (island/map/ calls them while it loads and runs an island)
    // FestivalManagerBase.Init: makes the island's festival countdown once per run, counting to the
    // island's saved festival; later calls keep the first one.
    virtual void InitFestival(int mapID) = 0;
    // The island's festival countdown (FestivalManagerBase.CDSystem_Festivals), made as by InitFestival
    // when missing. It lives for the run, across scenes; a festival start restarts it.
    virtual CDSystem_Festival& FestivalCountdown(int mapID) = 0;
    // TotalSec of the island's festival record (the full running time).
    virtual int GetTotalSecond(int mapID) = 0;
    // What MissionPointSystem.CloneMissionPoint places: the island's saved mission points (work type
    // MissionPoint, neither a game task nor an activity task), in the save's order, each at its area
    // point; none while the mission-point feature is closed. A record whose area point is not in the
    // island's layout is left out with a log line.
    virtual std::vector<MissionPointPlace> MissionPointsToPlace(int mapID) = 0;

    // ---- The mission progress view (MissionProgressLocalData's special point and reward list)
    virtual void SPPointSet(MissionProgressLocalData& data, bool enable, int isClear) = 0;
    virtual void ShowSPPointSet(MissionProgressLocalData& data) = 0;
    virtual void SetRewardItems(MissionProgressLocalData& data) = 0;
};
