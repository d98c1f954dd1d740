/*
 * Starts a workplace job's countdown from its building record, looked up on the map that is
 * current when Init is called.
 */
#include "player/countdown/CDSystem_WorkPlace_Make.h"

#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"

void CDSystem_WorkPlace_Make::Init(IMapObject_WorkPlace& owner) {
    MapObject_Building_WorkPlace = &owner;
    SetCD(PlayerServices::Island()
              ->GetBuildingValueStateData(MapManager::NowMapID(), owner.GetBuildingID())
              .BuildingWorkPlaceStateDate.MakeEndTime);
}
