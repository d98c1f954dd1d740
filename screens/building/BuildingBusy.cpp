/*
 * Compares the two timers in a building's saved record with the UTC clock and lets the building's
 * kind decide which of them counts.
 */
#include "screens/building/BuildingBusy.h"

#include "data/map/BuildingSetting.h"
#include "engine/text/DateTime.h"

bool BuildingBusy::IsMaking(const BuildingRef& building) {
    const BuildingValueStateData& record = building.Record();
    const engine::DateTime now = engine::DateTime::UtcNow();
    const BuildingProductProgress& running = record.BuildingMakeStateData.BuildingProductProgress;
    // No product is 0 here but -1 for the job below. The comparison is strict, so at the end time
    // itself the building is no longer making anything.
    const bool producing = running.ProductID != 0 && now < running.EndTime;
    const BuildingWorkPlaceValueStateDate& job = record.BuildingWorkPlaceStateDate;
    const bool crafting = job.ProductID != -1 && job.CDState == eCDState::CoolDown && now < job.MakeEndTime;
    switch (building.BuildingType) {
        case BuildingSetting::Type_House:
        case BuildingSetting::Type_Farmland:
        case BuildingSetting::Type_Barn:
            return producing;
        case BuildingSetting::Type_WorkPlace:
        case BuildingSetting::Type_MachineWorkPlace:
            return crafting;
        case BuildingSetting::Type_KitchenPlus:
            return producing || crafting;
        default:
            return false;
    }
}
