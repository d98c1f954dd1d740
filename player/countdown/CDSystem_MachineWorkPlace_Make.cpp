/*
 * Starts a machine workplace job's countdown from its building record; the map ID is taken at
 * Init, so the right island must be current then.
 */
#include "player/countdown/CDSystem_MachineWorkPlace_Make.h"

#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"

void CDSystem_MachineWorkPlace_Make::Init(IMapObject_WorkPlace& owner) {
    MapObject_Building_MachineWorkPlace = &owner;
    SetCD(PlayerServices::Island()
              ->GetBuildingValueStateData(MapManager::NowMapID(), owner.GetBuildingID())
              .BuildingWorkPlaceStateDate.MakeEndTime);
}
