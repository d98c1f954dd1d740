#pragma once

#include <string>

#include "core/gameapi/IBuildingStorageManager.h"
#include "data/save/SaveDataSystem.h"

// The storage family's reads and its removal over the live save. Holds no state.
class IBuildingStorageManager_Getter_Client : public IBuildingStorageManager_Getter {
public:
    ItemValueStateData& GetMapItemValueStateData(int mapID, int itemID) override {
        return SaveDataSystem::Instance().Get_Map_ItemValueStateData(mapID, itemID);
    }
    EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) override {
        return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, equipageID);
    }
    // Removes the piece from the island when present.
    void RemoveEquipage(int mapID, const std::string& equipageID) {
        MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
        if (map != nullptr)
            map->EquipageStateDatas.Remove(equipageID);
    }
};
