/*
 * Sets up the lookout from its setting with the name state hidden, and opens its sheet on request.
 * The sheet task is owned by the building's session and receives the back callback for the wait
 * begun just before it.
 */
#include "island/map/buildings/MapObject_Building_Lookout.h"

#include <utility>

#include "engine/tasks/RunOwned.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"

void MapObject_Building_Lookout::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), false);
    SetBuildingNameState(eBuildingNameState::Hide);
}

void MapObject_Building_Lookout::OpenKindSheet() {
    MapStatusActions::MainGameWait();
    MapObject_Building_Lookout* target = this;
    engine::RunOwned(Session(), [target] {
        return IslandMapPorts::BuildingScreens()->ShowBuildingLookout(*target,
                                                                      MapStatusActions::callbackBack());
    }).Forget();
}
