/*
 * Starts a production countdown from the building's product progress and connects no listener
 * itself.
 */
#include "player/countdown/CDSystem_BuildingMake.h"

void CDSystem_BuildingMake::Init(IMapObject_BuildingRecord& owner) {
    MapObject_Building_Make = &owner;
    SetCD(owner.GetBuildingValueStateData().BuildingMakeStateData.BuildingProductProgress.EndTime);
}
