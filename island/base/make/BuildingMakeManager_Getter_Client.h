/*
 * Passes each call on to the SaveDataSystem singleton and hands out its references, so a change
 * made through them is a change to the save itself.
 */
#pragma once

#include "core/gameapi/IBuildingMakeManager.h"
#include "data/save/SaveDataSystem.h"

// The production family's reads and writes of the live save; stateless.
class BuildingMakeManager_Getter_Client : public IBuildingMakeManager_Getter {
public:
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    // Takes its own copy of the record and moves it on.
    void SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
        SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
    }
};
