/*
 * Passes activity-task calls straight to the SaveDataSystem singleton, so the objects made from
 * this class keep nothing between calls. Reads hand out references or a pointer to live records,
 * and an edit made through them changes the save without a setter call. Mission records are
 * addressed by map id and text id, work records by character id alone.
 */
#pragma once

#include <string>

#include "core/gameapi/IActivityTaskManager.h"
#include "data/save/SaveDataSystem.h"

// The activity-task family's reads and writes of the live save. Holds no state.
class ActivityTaskManager_Getter_Client : public IActivityTaskManager_Getter {
public:
    // Returns a pointer where the other reads return references, so test it before use.
    MissionValueStateData* Get_MissionValueStateData_ActivityTask(
        int mapID, const std::string& activityTaskID) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData_ActivityTask(mapID, activityTaskID);
    }
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData(work);
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) override {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    // The record is taken by value and moved on; a caller done with its copy can move it in.
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
    }
    void RemoveMissionValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_MissionValueStateData(mapID, id);
    }
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
    PlayerInfoData& GetPlayerInfoData() { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
};
