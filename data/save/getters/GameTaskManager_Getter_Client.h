/*
 * Gives the game-task code its access to missions, work and the player's profile by forwarding
 * each call to SaveDataSystem. A mission can be looked up by task id, as a pointer, or through the
 * work record of a character, as a reference. Setters take whole records by value and move them
 * into the call.
 */
#pragma once

#include <string>

#include "core/gameapi/IGameTaskManager.h"
#include "data/save/SaveDataSystem.h"

// The game-task family's reads and writes of the live save. Holds no state.
class GameTaskManager_Getter_Client : public IGameTaskManager_Getter {
public:
    MissionValueStateData* Get_MissionValueStateData_GameTask(int mapID,
                                                              const std::string& gameTaskID) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData_GameTask(mapID, gameTaskID);
    }
    // Start from GetWorkValueStateData when only the character is known; its result can be passed
    // here.
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData(work);
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) override {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    void SetMissionValueStateData(int mapID, const std::string& gameTaskID, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, gameTaskID, std::move(record));
    }
    void RemoveMissionValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_MissionValueStateData(mapID, id);
    }
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    // Takes no map id, since work is keyed by character; removing a mission needs both map and id.
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
};
