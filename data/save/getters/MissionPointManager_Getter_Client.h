/*
 * Forwards the mission-point code's calls to SaveDataSystem, covering missions, character work and
 * the profile. The references it returns are to live records, so fetch them again after removing a
 * record instead of holding on to them.
 */
#pragma once

#include <string>

#include "core/gameapi/IMissionPointManager.h"
#include "data/save/SaveDataSystem.h"

// The mission-point family's reads and writes of the live save. Holds no state.
class MissionPointManager_Getter_Client : public IMissionPointManager_Getter {
public:
    MissionValueStateData& GetMissionValueStateData(int mapID, const std::string& id) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData(mapID, id);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    // Overload for callers that hold a character's work record and not the map and mission ids.
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) {
        return SaveDataSystem::Instance().Get_MissionValueStateData(work);
    }
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
    }
    void RemoveMissionValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_MissionValueStateData(mapID, id);
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    // Removes just the work record by this call; the mission has its own removal above, which
    // needs the map id too.
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
};
