#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "missions/services/MissionRules.h"
#include "player/services/PlayerServices.h"
#include "player/work/MissionProgressLocalData.h"

namespace player_test {

// What the player rules reach of the island base and the missions, as a player test that does not
// compose those needs it: the records of the live save, moved as the families do, and no finish.

// No area opens; times and buildings from the save.
class SaveIslandRules final : public IIslandRules {
public:
    void MathArea(int) override {}
    // Whole seconds until the area's end, with the fraction cut off: 90.7 seconds left gives 90.
    // Once the end has passed the value turns negative and is not held at 0.
    int GetExploreRemainSecond(int mapID, int areaID) override {
        const AreaValueStateData& area = SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID);
        return static_cast<int>((area.EndTime - engine::DateTime::UtcNow()).Ticks() /
                                engine::TimeSpan::TicksPerSecond);
    }
    // Hands out the saved record itself, so what a caller changes through the reference is changed
    // in the save.
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
};

// The skips move the end times of the records, a progress push moves the mission point on, and the
// finishes fail with "<operation> is not available".
class SaveWorkFamilyOperations final : public IWorkFamilyOperations {
public:
    // An exploration has its end time in two records, the area and its mission, and both are moved
    // by the same amount to stay in step. Either may be missing without stopping the other. A
    // character without work, or with work of another type, changes nothing and still gets a
    // success.
    engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool) override {
        if (const WorkValueStateData* work = WorkOf(CharID); work != nullptr && work->WorkType == eWorkType::AreaExplore) {
            MapValueStateData* map = Map(work->MapID);
            if (AreaValueStateData* area = map != nullptr ? map->AreaStateDatas.Find(work->PlaceID) : nullptr)
                MoveEnd(area->EndTime, SkipSec);
            // The mission is found by a key built from map and place, not by the work's MissionID
            // as in MoveMission.
            if (MissionValueStateData* mission = MissionOf(*work, PlaceKey(*work, "AreaExplore")))
                MoveEnd(mission->EndTime, SkipSec);
        }
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> FinishExplore_Song(int, RewardCallBack, bool) override {
        co_return NotAvailable("AreaManager.FinishExplore_Song");
    }
    // The same as SkipExplore for a building under upgrade: the building's end and its mission's
    // end move together.
    engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool) override {
        if (const WorkValueStateData* work = WorkOf(CharID);
            work != nullptr && work->WorkType == eWorkType::BuildingUpgrade) {
            MapValueStateData* map = Map(work->MapID);
            if (BuildingValueStateData* building =
                    map != nullptr ? map->BuildingStateDatas.Find(work->PlaceID) : nullptr)
                MoveEnd(building->EndTime, SkipSec);
            if (MissionValueStateData* mission = MissionOf(*work, PlaceKey(*work, "BuildingUpgrade")))
                MoveEnd(mission->EndTime, SkipSec);
        }
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> FinishUpgrade_Song(int, RewardCallBack, bool) override {
        co_return NotAvailable("BuildingManager.FinishUpgrade_Song");
    }
    // Just the mission's end is moved here, and the work type is not checked; whatever mission the
    // work names is taken.
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool) override {
        MoveMission(CharID, SkipSec);
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int, bool, RewardCallBack, bool) override {
        co_return NotAvailable("HuntAreaManager.FinishHuntArea_Song");
    }
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool) override {
        MoveMission(CharID, SkipSec);
        co_return ServerAPIResult::Success();
    }
    // Moves the mission on by one point, or ends it. With 3 points, a cleared push at progress 1
    // gives 2 and the mission goes on; the next gives 3, which sets TasksFinish to 1 and the state
    // to Finish. A mission without points ends on its first cleared push. No work or no mission
    // counts as a success.
    engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool) override {
        const WorkValueStateData* work = WorkOf(CharID);
        MissionValueStateData* mission = work != nullptr ? MissionOf(*work, work->MissionID) : nullptr;
        if (mission == nullptr)
            co_return ServerAPIResult::Success();
        // Tested before the stored outcome, so a push that is not clear sets -1 even where
        // TasksFinish was already 1.
        if (!isClear) {
            mission->TasksFinish = -1;
            mission->State = eMissionPointState::Finish;
        } else if (mission->TasksFinish != 0) {
            mission->State = eMissionPointState::Finish;
        } else {
            mission->Progress += 1;
            if (mission->Progress >= static_cast<int>(mission->PointDatas.size())) {
                mission->TasksFinish = 1;
                mission->State = eMissionPointState::Finish;
            }
        }
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int, bool, RewardCallBack, bool) override {
        co_return NotAvailable("MissionPointManager.FinishMissionPoint_Song");
    }
    engine::Task<ServerAPIResult> FinishGameTask_Song(int, bool, RewardCallBack, bool) override {
        co_return NotAvailable("GameTaskManager.FinishGameTask_Song");
    }
    engine::Task<ServerAPIResult> FinishActivityTask_Song(int, bool, RewardCallBack, bool) override {
        co_return NotAvailable("ActivityTaskManager.FinishActivityTask_Song");
    }
    engine::Task<ServerAPIResult> StartFestival(int, bool, RewardCallBack, bool) override {
        co_return NotAvailable("FestivalManager.StartFestival");
    }

private:
    // Null when the character has no work record; callers test for it.
    static const WorkValueStateData* WorkOf(int CharID) {
        return SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharID);
    }
    static MapValueStateData* Map(int mapID) {
        return SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
    }
    // Null when either the map or the mission is missing, so one test by the caller covers both.
    static MissionValueStateData* MissionOf(const WorkValueStateData& work, const std::string& key) {
        MapValueStateData* map = Map(work.MapID);
        return map != nullptr ? map->MissionStateDatas.Find(key) : nullptr;
    }
    // Map 3, place 7 and kind "AreaExplore" give "Mission_3_7_AreaExplore". The text must match
    // the key the mission was saved under, or the skip silently leaves the mission's end alone.
    static std::string PlaceKey(const WorkValueStateData& work, const char* kind) {
        return "Mission_" + std::to_string(work.MapID) + "_" + std::to_string(work.PlaceID) + "_" + kind;
    }
    // Adds the seconds with their sign: a positive SkipSec puts the end later, a negative one
    // brings it nearer.
    static void MoveEnd(engine::DateTime& end, int SkipSec) { end = end.AddSeconds(static_cast<double>(SkipSec)); }
    static void MoveMission(int CharID, int SkipSec) {
        if (const WorkValueStateData* work = WorkOf(CharID))
            if (MissionValueStateData* mission = MissionOf(*work, work->MissionID))
                MoveEnd(mission->EndTime, SkipSec);
    }
    // The fail code is 0 for each of these operations, so the message is what tells them apart.
    static ServerAPIResult NotAvailable(const std::string& operation) {
        return ServerAPIResult::Fail(0, operation + " is not available");
    }
};

// The missions' shared rules, without the island scene's mission points or the progress view's special
// point (never shown; the rewards are the search points' without a bonus).
class SharedMissionRules final : public IMissionRules {
public:
    int AddExp(int costStamina) override { return rules_.AddExp(costStamina); }
    int AddExp_GameTask(const GameTaskData& row) override { return rules_.AddExp_GameTask(row); }
    int AddExp_ActivityTask(const ActivityTaskData& row) override { return rules_.AddExp_ActivityTask(row); }
    int MissionPointCostStamina(const HuntAreaSetting& setting) override {
        return rules_.MissionPointCostStamina(setting);
    }
    bool IsFestivalWorking(int mapID) override { return rules_.IsFestivalWorking(mapID); }
    int GetNowWorkingFestivalID(int mapID) override { return rules_.GetNowWorkingFestivalID(mapID); }
    void DoFestivalEffect_OnStartMission(int festivalID, EffectMathData& data) override {
        rules_.DoFestivalEffect_OnStartMission(festivalID, data);
    }
    void DoFestivalEffect_OnFinishMission(int festivalID, EffectMathData& data) override {
        rules_.DoFestivalEffect_OnFinishMission(festivalID, data);
    }
    void InitFestival(int mapID) override { rules_.InitFestival(mapID); }
    CDSystem_Festival& FestivalCountdown(int mapID) override { return rules_.FestivalCountdown(mapID); }
    int GetTotalSecond(int mapID) override { return rules_.GetTotalSecond(mapID); }
    // An empty list means that no mission points are offered for placing on any map.
    std::vector<MissionPointPlace> MissionPointsToPlace(int) override { return {}; }
    // Clears every special-point field, so values left from earlier use of the same data cannot
    // show up.
    void SPPointSet(MissionProgressLocalData& data, bool, int) override {
        data.SPClear = 0;
        data.SPChallengePoint.reset();
        data.SPEventData.reset();
        data.SPChallengeData.reset();
        data.isShowSPPoint = false;
    }
    // Hides the point and drops its challenge data, but leaves SPClear, SPChallengePoint and
    // SPEventData as they are.
    void ShowSPPointSet(MissionProgressLocalData& data) override {
        data.isShowSPPoint = false;
        data.SPChallengeData.reset();
    }
    // Rebuilds the list from the points already passed: PreProgress 2 of 5 points gathers the
    // rewards of points 0 and 1. Clearing first keeps a repeated call from doubling them. Equal
    // items from different points stay separate entries and are not summed.
    void SetRewardItems(MissionProgressLocalData& data) override {
        data.RewardItems.clear();
        // Bounded by the point count too, so a PreProgress beyond the last point does not read
        // past it.
        for (int i = 0; i < data.PreProgress && i < data.PointCount(); ++i) {
            const std::vector<ItemValueStateData>& items = data.HuntPoint[static_cast<size_t>(i)].RewardItems;
            data.RewardItems.insert(data.RewardItems.end(), items.begin(), items.end());
        }
    }

private:
    MissionRules rules_;
};

// Fills the player rules' island, mission and work-family slots with the services above.
inline void FillPlayerServices() {
    PlayerServices::SetIsland(std::make_shared<SaveIslandRules>());
    PlayerServices::SetMissions(std::make_shared<SharedMissionRules>());
    PlayerServices::SetWorkFamilies(std::make_shared<SaveWorkFamilyOperations>());
}

}  // namespace player_test
