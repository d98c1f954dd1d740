/*
 * Gives the building code one accessor to the building, work and mission records, forwarding its
 * calls to the SaveDataSystem singleton. The Get methods return references, while the Set methods
 * take a record by value and move it into the save.
 */
#pragma once

#include <string>

#include "core/gameapi/IBuildingManager.h"
#include "data/save/SaveDataSystem.h"

// The building family's reads and writes of the live save; stateless.
class BuildingManager_Getter_Client : public IBuildingManager_Getter {
public:
    // This is the one accessor here that overrides the interface; the others need a pointer or
    // reference to the concrete class.
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
    void SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
        SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
    }
    WorkValueStateData& GetWorkValueStateData(int CharID) {
        return SaveDataSystem::Instance().Get_WorkValueStateData(CharID);
    }
    // The mission is looked up through its upgrade work, whereas setting and removing take the
    // island and mission ID.
    MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) {
        return SaveDataSystem::Instance().Get_MissionValueStateData_BuildingUpgrade(work);
    }
    void SetMissionValueStateData(int mapID, const std::string& id, MissionValueStateData mission) {
        SaveDataSystem::Instance().Set_MissionValueStateData(mapID, id, std::move(mission));
    }
    void RemoveWorkValueStateData(int CharID) {
        SaveDataSystem::Instance().Remove_WorkValueStateData(CharID);
    }
    void RemoveMissionValueStateData(int mapID, const std::string& id) {
        SaveDataSystem::Instance().Remove_MissionValueStateData(mapID, id);
    }
};
