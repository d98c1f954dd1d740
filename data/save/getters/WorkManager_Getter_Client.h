#pragma once

#include <string>

#include "core/gameapi/IWorkManager.h"
#include "data/save/SaveDataSystem.h"

// The work family's reads and setter over the live save. Holds no state.
class WorkManager_Getter_Client : public IWorkManager_Getter {
public:
    WorkValueStateData& GetWorkValueStateData(int characterID) override {
        return SaveDataSystem::Instance().Get_WorkValueStateData(characterID);
    }
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) override {
        return SaveDataSystem::Instance().Get_MissionValueStateData(work);
    }
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
    }
    // The character's work record, or null; creates nothing.
    const WorkValueStateData* FindWork(int characterID) {
        return SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(characterID);
    }
    // The work's mission record, or null; creates nothing.
    MissionValueStateData* FindMission(const WorkValueStateData& work) {
        MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work.MapID);
        return map != nullptr ? map->MissionStateDatas.Find(work.MissionID) : nullptr;
    }
};
