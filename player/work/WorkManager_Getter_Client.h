#pragma once

#include <string>

#include "player/work/IWorkManager.h"

// The work family's reads and setter over the live save. Holds no state.
class WorkManager_Getter_Client : public IWorkManager_Getter {
public:
    WorkValueStateData& GetWorkValueStateData(int characterID) override;
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) override;
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData record);
    // The character's work record, or null; creates nothing.
    const WorkValueStateData* FindWork(int characterID);
    // The work's mission record, or null; creates nothing.
    MissionValueStateData* FindMission(const WorkValueStateData& work);
};
