/*
 * Starts a kitchen job's countdown from the record found by current map and building ID; the map
 * is read once, at Init.
 */
#include "player/countdown/CDSystem_KitchenPlus_Make.h"

#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"

void CDSystem_KitchenPlus_Make::Init(IMapObject_WorkPlace& owner) {
    MapObject_Building_KitchenPlus = &owner;
    SetCD(PlayerServices::Island()
              ->GetBuildingValueStateData(MapManager::NowMapID(), owner.GetBuildingID())
              .BuildingWorkPlaceStateDate.MakeEndTime);
}
