/*
 * Finds a building on its island's layout and reads its record, table row and name anew on each
 * call, so a changed level shows at once.
 */
#include "screens/building/BuildingRef.h"

#include "core/localization/LocalizationManager.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"

std::optional<BuildingRef> BuildingRef::Of(int mapID, int buildingID) {
    const MapData* map = MapDataSystem::Instance().GetMapData(mapID);
    if (map == nullptr)
        return std::nullopt;
    const BuildingSetting* setting = map->BuildingSettings.Find(buildingID);
    if (setting == nullptr)
        return std::nullopt;
    return BuildingRef{mapID, buildingID, setting->BuildingType};
}

// Hands out a writable record from a const method, since the record belongs to the save and not to
// this handle.
BuildingValueStateData& BuildingRef::Record() const {
    return SaveDataSystem::Instance().Get_BuildingValueStateData(MapID, BuildingID);
}

// The row depends on the level, so the id changes with an upgrade.
int BuildingRef::SheetID() const {
    return TableManager::BuildingTable.GetID_Map_Type_Level(MapID, BuildingType, Level()).value_or(-1);
}

std::string BuildingRef::Name() const {
    const BuildingData* row = TableManager::BuildingTable.GetData(SheetID());
    return row != nullptr ? LocalizationManager::GetTranslation("Building", row->Localname) : std::string();
}
