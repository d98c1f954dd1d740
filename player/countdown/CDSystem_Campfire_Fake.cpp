/*
 * Counts down to an order slot's refresh in the building data passed in.
 */
#include "player/countdown/CDSystem_Campfire_Fake.h"

#include <string>

#include "engine/base/Log.h"

void CDSystem_Campfire_Fake::Init(BuildingValueStateData& building, int index) {
    BuildingValueStateData_ = &building;
    Index = index;
    const auto& slots = building.BuildingCampfireStateData.CampfireQuestDatas;
    // With 2 slots, 0 and 1 pass; 2 or -1 ends here with the building and Index stored but no
    // SetCD.
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
        engine::Log::Warning("CDSystem_Campfire_Fake: no order slot " + std::to_string(index));
        return;
    }
    SetCD(slots[static_cast<size_t>(index)].RefreshEndTIme);
}
