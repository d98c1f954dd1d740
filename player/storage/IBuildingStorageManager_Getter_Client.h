#pragma once

#include "player/storage/IBuildingStorageManager.h"

// The storage family's reads and its removal over the live save. Holds no state.
class IBuildingStorageManager_Getter_Client : public IBuildingStorageManager_Getter {
public:
    ItemValueStateData& GetMapItemValueStateData(int mapID, int itemID) override;
    EquipageValueStateData& GetEquipageValueStateData(int mapID, const std::string& equipageID) override;
    // Removes the piece from the island when present.
    void RemoveEquipage(int mapID, const std::string& equipageID);
};
