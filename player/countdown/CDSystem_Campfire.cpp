/*
 * Counts down to the refresh of one campfire order slot.
 */
#include "player/countdown/CDSystem_Campfire.h"

#include <string>

#include "engine/base/Log.h"

void CDSystem_Campfire::Init(IMapObject_BuildingRecord& owner, int index) {
    MapObject_Building_Campfire = &owner;
    Index = index;
    const auto& slots = owner.GetBuildingValueStateData().BuildingCampfireStateData.CampfireQuestDatas;
    // With 3 slots, 0 to 2 pass; for -1 or 3 the owner and Index are already stored, but SetCD is
    // skipped.
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
        engine::Log::Warning("CDSystem_Campfire: no order slot " + std::to_string(index));
        return;
    }
    SetCD(slots[static_cast<size_t>(index)].RefreshEndTIme);
}
