/*
 * Gives the workplace managers one way into the local save: records go straight to SaveDataSystem,
 * while added items pass through ItemManager.
 */
#pragma once

#include <string>

#include "core/gameapi/IBuildingWorkPlaceManager.h"
#include "data/save/SaveDataSystem.h"
#include "player/items/ItemManager.h"

// The workplace family's reads and writes of the live save; stateless.
class BuildingWorkPlaceManager_Getter_Client : public IBuildingWorkPlaceManager_Getter {
public:
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
    // Returned by value, unlike the building and the profile: a change to the piece reaches the
    // save only through SetEquipageValueStateData.
    EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) override {
        return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, equipageID);
    }
    PlayerInfoData& GetPlayerInfoData() override { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    void SetBuildingValueStateData(int mapID, BuildingValueStateData record) {
        SaveDataSystem::Instance().Set_BuildingValueStateData(mapID, std::move(record));
    }
    void SetEquipageValueStateData(int mapID, EquipageValueStateData piece) {
        // The id is copied first because piece is moved from in the same call, and the order in
        // which arguments are evaluated is not fixed.
        const std::string id = piece.ID;
        SaveDataSystem::Instance().Set_EquipageValueStateData(mapID, id, std::move(piece));
    }
    void AddItemValueStateData(int mapID, const ItemValueStateData& item) {
        ItemManager::AddItem(mapID, item);
    }
};
