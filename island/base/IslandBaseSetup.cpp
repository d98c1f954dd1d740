/*
 * Hands newly made island objects to the static setters of the player, popup and island services.
 * Register does the whole wiring and calls RegisterRules for the rules and hooks part.
 */
#include "island/base/IslandBaseSetup.h"

#include <memory>

#include "island/base/api/IslandGameAPI.h"
#include "island/base/services/IslandBaseHooks.h"
#include "island/base/services/IslandBaseServices.h"
#include "island/base/services/IslandPopupRules.h"
#include "island/base/services/IslandRules.h"
#include "island/base/services/IslandWorkFamilyOperations.h"
#include "player/services/PlayerServices.h"
#include "widgets/popups/PopupServices.h"

void IslandBaseSetup::RegisterRules() {
    // Each call makes a new IslandRules object, whereas hooks that are already set stay as they
    // are.
    PlayerServices::SetIsland(std::make_shared<IslandRules>());
    // The island base's own hooks, unless the missions' are there already (they hold these).
    if (!IslandBaseServices::HasHooks())
        IslandBaseServices::SetHooks(std::make_shared<IslandBaseHooks>());
}

void IslandBaseSetup::Register() {
    IslandGameAPI::RegisterFactories();
    RegisterRules();
    PlayerServices::SetWorkFamilies(std::make_shared<IslandWorkFamilyOperations>());
    PopupServices::SetRules(std::make_shared<IslandPopupRules>());
}
