/*
 * Starts a countdown from the product progress of the building data passed in.
 */
#include "player/countdown/CDSystem_BuildingMake_Fake.h"

void CDSystem_BuildingMake_Fake::Init(BuildingValueStateData& building) {
    BuildingValueStateData_ = &building;
    SetCD(building.BuildingMakeStateData.BuildingProductProgress.EndTime);
}
