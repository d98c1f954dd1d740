/*
 * Hands one shared instance each of the popup opener and the map-object refresher to static
 * setters, connecting map and popups in both directions.
 */
#include "screens/building/island/IslandBuildingSetup.h"

#include <memory>

#include "island/map/ports/IslandMapPorts.h"
#include "screens/building/IBuildingMapObjects.h"
#include "screens/building/island/IslandBuildingScreens.h"

void IslandBuildingSetup::Register() {
    IslandMapPorts::SetBuildingScreens(std::make_shared<IslandBuildingScreens>());
    BuildingMapObjects::Set(std::make_shared<MapBuildingObjects>());
}
