#include "island/map/buildings/MapObject_Building_Campfire.h"

#include <algorithm>
#include <utility>

#include "engine/tasks/RunOwned.h"
#include "island/map/MapStatusActions.h"
#include "island/map/buildings/MapObject_Building_Lookout.h"
#include "island/map/ports/IslandMapPorts.h"

namespace {

// The kind's own sheet: the campfire's order board or the lookout's sheet.
void OpenKindSheet(MapObject_Building& building) {
    MapStatusActions::MainGameWait();
    MapObject_Building* target = &building;
    engine::RunOwned(building.Session(), [target]() -> engine::Task<void> {
        std::shared_ptr<IIslandBuildingScreens> screens = IslandMapPorts::BuildingScreens();
        if (auto* campfire = dynamic_cast<MapObject_Building_Campfire*>(target))
            return screens->ShowBuildingCampfire(*campfire, MapStatusActions::callbackBack());
        return screens->ShowBuildingLookout(static_cast<MapObject_Building_Lookout&>(*target),
                                            MapStatusActions::callbackBack());
    }).Forget();
}

}  // namespace

void BuildingKindState_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    SoundManager_Click();
    if (Building().BuildingValueStateData().Level < 1) {
        OpenRepair();
        return;
    }
    OpenKindSheet(Building());
}

void BuildingKindState_Upgrading::ClickBuilding() {
    if (Building().BuildingValueStateData().Level < 1) {
        OpenProgress();
        return;
    }
    OpenKindSheet(Building());
}

void MapObject_Building_Campfire::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), false);
    const auto& slots = BuildingValueStateData().BuildingCampfireStateData.CampfireQuestDatas;
    const size_t count = std::min(slots.size(), CDSystem_Campfires.size());
    for (size_t i = 0; i < count; ++i) {
        CDSystem_Campfires[i] = std::make_unique<CDSystem_Campfire>();
        CDSystem_Campfires[i]->Init(*this, static_cast<int>(i));
    }
    SetBuildingNameState(eBuildingNameState::Hide);
}

void MapObject_Building_Campfire::SetState(eBuildingState state) {
    switch (state) {
        case eBuildingState::Idle:
            BuildingStateContext_.SetState(std::make_shared<BuildingCampfireState_Idle>(*this));
            break;
        case eBuildingState::Upgrading:
            BuildingStateContext_.SetState(std::make_shared<BuildingCampfireState_Upgrading>(*this));
            break;
        case eBuildingState::FinishUpgrade:
            BuildingStateContext_.SetState(std::make_shared<BuildingState_FinishUpgrade>(*this));
            break;
        default:
            return;
    }
    RefreshStateCopies();
}

void MapObject_Building_Campfire::SetSubState(eBuilding_SubState) {}

int MapObject_Building_Campfire::CampfireCountdowns() const {
    return static_cast<int>(std::count_if(CDSystem_Campfires.begin(), CDSystem_Campfires.end(),
                                          [](const auto& cd) { return cd != nullptr; }));
}

void MapObject_Building_Campfire::OnSessionEnd() {
    MapObject_Building::OnSessionEnd();
    for (auto& cd : CDSystem_Campfires)
        cd.reset();
}
