/*
 * Gives a campfire one countdown for each saved order slot, opens its order board on request and
 * drops the countdowns when the session ends. SetData builds them after SetDataBase has taken the
 * setting, since the slots are read from the building's saved record.
 */
#include "island/map/buildings/MapObject_Building_Campfire.h"

#include <algorithm>
#include <utility>

#include "engine/tasks/RunOwned.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"

void MapObject_Building_Campfire::OpenKindSheet() {
    MapStatusActions::MainGameWait();
    MapObject_Building_Campfire* target = this;
    engine::RunOwned(Session(), [target] {
        return IslandMapPorts::BuildingScreens()->ShowBuildingCampfire(*target,
                                                                       MapStatusActions::callbackBack());
    }).Forget();
}

void MapObject_Building_Campfire::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), false);
    const auto& slots = BuildingValueStateData().BuildingCampfireStateData.CampfireQuestDatas;
    // The shorter length wins, so neither side is read past its end. With three saved orders, i
    // runs from 0 to 2 and any later place in the array is left as it was.
    const size_t count = std::min(slots.size(), CDSystem_Campfires.size());
    for (size_t i = 0; i < count; ++i) {
        CDSystem_Campfires[i] = std::make_unique<CDSystem_Campfire>();
        CDSystem_Campfires[i]->Init(*this, static_cast<int>(i));
    }
    SetBuildingNameState(eBuildingNameState::Hide);
}

// Counts the filled places, so it gives 0 once OnSessionEnd has reset them.
int MapObject_Building_Campfire::CampfireCountdowns() const {
    return static_cast<int>(std::count_if(CDSystem_Campfires.begin(), CDSystem_Campfires.end(),
                                          [](const auto& cd) { return cd != nullptr; }));
}

void MapObject_Building_Campfire::OnSessionEnd() {
    MapObject_Building::OnSessionEnd();
    for (auto& cd : CDSystem_Campfires)
        cd.reset();
}
