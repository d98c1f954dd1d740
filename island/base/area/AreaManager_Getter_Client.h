/*
 * Forwards the area family's reads and writes to the one live save and keeps nothing of its own,
 * so any number of accessors see the same records. The single-record reads return references into
 * the save, where an edit takes effect at once; the setters take a record by value and move it in.
 */
#pragma once

#include <string>
#include <vector>

#include "core/gameapi/IAreaManager.h"
#include "data/save/SaveDataSystem.h"

// The area family's reads and writes of the live save; stateless.
class AreaManager_Getter_Client : public IAreaManager_Getter {
public:
    // Creates a Lock record when the area has none, so even a read can add to the save.
    AreaValueStateData& GetAreaValueStateData(int mapID, int areaID) override {
        return SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID);
    }
    void SetAreaValueStateData(int mapID, AreaValueStateData record) {
        SaveDataSystem::Instance().Set_AreaValueStateData(mapID, std::move(record));
    }
    // Pointers to the live records, not copies.
    std::vector<AreaValueStateData*> GetAllAreaValueStateData(int mapID) {
        return SaveDataSystem::Instance().Get_ListAreaValueStateData(mapID);
    }
    MapValueStateData& GetMapValueStateData(int mapID) {
        return SaveDataSystem::Instance().Get_MapValueStateData(mapID);
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    void SetWorkValueStateData(int CharID, WorkValueStateData work) {
        SaveDataSystem::Instance().Set_WorkValueStateData(CharID, std::move(work));
    }
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
    // Finds an exploration's mission from its work; the overload below needs the island and the
    // mission's id.
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) {
        return SaveDataSystem::Instance().Get_MissionValueStateData_AreaExplore(work);
    }
    MissionValueStateData& GetMissionValueStateData(int mapID, const std::string& id) {
        return SaveDataSystem::Instance().Get_MissionValueStateData(mapID, id);
    }
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData mission) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(mission));
    }
    void RemoveMissionValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_MissionValueStateData(mapID, id);
    }
    // Gives ids, so a caller can look each mission up again while it changes others.
    std::vector<std::string> GetIDListMissionValueStateData(int mapID) {
        return SaveDataSystem::Instance().Get_MissionValueStateDataIDList(mapID);
    }
};
