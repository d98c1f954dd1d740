/*
 * Connects the heads-up screens with the island scene by setting three services.
 */
#include "screens/hud/island/HudIslandSetup.h"

#include <memory>

#include "island/map/ports/IslandMapPorts.h"
#include "screens/hud/HudSetup.h"
#include "screens/hud/island/IslandSceneHudIsland.h"
#include "screens/hud/services/HudServices.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void HudIslandSetup::Register() {
    IslandMapPorts::SetHud(HudSetup::MakeIslandHud());
    HudServices::SetIsland(std::make_shared<IslandSceneHudIsland>());
    // The exits in place now become the wrapper's inner object, so those that handle songs must be
    // set before Register runs.
    ScreenWidgetServices::SetSceneExits(
        std::make_shared<IslandSceneExits>(ScreenWidgetServices::SceneExits()));
}
