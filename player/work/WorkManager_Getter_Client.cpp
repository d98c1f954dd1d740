/*
 * Gives the work managers access to the live save, either by reference through SaveDataSystem's
 * getters or by lookups that may return null.
 */
#include "player/work/WorkManager_Getter_Client.h"

#include "data/save/SaveDataSystem.h"

// A reference cannot express a missing record; use FindWork when the character may have no work.
WorkValueStateData& WorkManager_Getter_Client::GetWorkValueStateData(int characterID) {
    return SaveDataSystem::Instance().Get_WorkValueStateData(characterID);
}

MissionValueStateData& WorkManager_Getter_Client::GetMissionValueStateData(const WorkValueStateData& work) {
    return SaveDataSystem::Instance().Get_MissionValueStateData(work);
}

void WorkManager_Getter_Client::SetMissionValueStateData(int mapID, const std::string& id,
                                                         MissionValueStateData record) {
    SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(record));
}

const WorkValueStateData* WorkManager_Getter_Client::FindWork(int characterID) {
    return SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(characterID);
}

// Missions are stored per map, so the map is found first and the mission id is looked up inside
// it. Either one missing gives null. Writing through the pointer changes the save itself.
MissionValueStateData* WorkManager_Getter_Client::FindMission(const WorkValueStateData& work) {
    MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work.MapID);
    return map != nullptr ? map->MissionStateDatas.Find(work.MissionID) : nullptr;
}
