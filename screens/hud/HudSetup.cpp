/*
 * Starts the template registration and makes a new IslandHudPort, behind its interface, on each
 * request.
 */
#include "screens/hud/HudSetup.h"

#include "screens/hud/HudTemplates.h"
#include "screens/hud/IslandHudPort.h"

void HudSetup::Register() {
    HudTemplates::Register();
}

std::shared_ptr<IIslandHud> HudSetup::MakeIslandHud() {
    return std::make_shared<IslandHudPort>();
}
