/*
 * Forwards each read and write straight to SaveDataSystem and keeps no copy of its own, so one
 * instance can be shared freely among callers.
 */
#pragma once

#include <vector>

#include "core/gameapi/ICampfireQuestCreator.h"
#include "data/save/SaveDataSystem.h"

// The campfire family's reads and writes of the live save; stateless.
class CampfireQuestCreator_Getter_Client : public ICampfireQuestCreator_Getter {
public:
    // Hands on the reference the save returns, so an edit through it needs no separate write here.
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    // From here on, the functions are not part of the interface and can be called only through
    // this concrete type.
    void SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
        SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
    }
    MapValueStateData& GetMapValueStateData(int mapID) {
        return SaveDataSystem::Instance().Get_MapValueStateData(mapID);
    }
    void SetMapValueStateData(MapValueStateData record) {
        SaveDataSystem::Instance().Set_MapValueStateData(std::move(record));
    }
    AreaValueStateData& GetAreaValueStateData(int mapID, int areaID) {
        return SaveDataSystem::Instance().Get_AreaValueStateData(mapID, areaID);
    }
    void SetAreaValueStateData(int mapID, AreaValueStateData record) {
        SaveDataSystem::Instance().Set_AreaValueStateData(mapID, std::move(record));
    }
    // The pointers come from the save; the caller gets a list to look through and must not delete
    // what it points to.
    std::vector<AreaValueStateData*> GetAllAreaValueStateData(int mapID) {
        return SaveDataSystem::Instance().Get_ListAreaValueStateData(mapID);
    }
};
