/*
 * Serves item and equipment state from the SaveDataSystem singleton and removes pieces from it. A
 * reference obtained for a piece should not be kept past its removal.
 */
#include "player/storage/IBuildingStorageManager_Getter_Client.h"

#include "data/save/SaveDataSystem.h"

ItemValueStateData& IBuildingStorageManager_Getter_Client::GetMapItemValueStateData(int mapID, int itemID) {
    return SaveDataSystem::Instance().Get_Map_ItemValueStateData(mapID, itemID);
}

EquipageValueStateData& IBuildingStorageManager_Getter_Client::GetEquipageValueStateData(
    int mapID, const std::string& equipageID) {
    return SaveDataSystem::Instance().Get_EquipageValueStateData(mapID, equipageID);
}

void IBuildingStorageManager_Getter_Client::RemoveEquipage(int mapID, const std::string& equipageID) {
    // An unknown map gives null here, and the call then does nothing.
    MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
    if (map != nullptr)
        map->EquipageStateDatas.Remove(equipageID);
}
