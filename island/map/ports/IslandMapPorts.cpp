/*
 * Holds one slot for each island port and gives access to them through static getters and setters.
 * A setter moves the given port into its slot, and a getter hands out a shared pointer.
 */
#include "island/map/ports/IslandMapPorts.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

// The slots live at file scope, so one set serves the whole program. Their names share the text
// that EmptySlots passes on.
ServiceSlot<IIslandHud> hudSlot("IslandMapPorts.Hud");
ServiceSlot<IIslandBuildingScreens> buildingScreensSlot("IslandMapPorts.BuildingScreens");
ServiceSlot<IIslandWorkScreens> workScreensSlot("IslandMapPorts.WorkScreens");
ServiceSlot<IIslandStory> storySlot("IslandMapPorts.Story");

}  // namespace

std::shared_ptr<IIslandHud> IslandMapPorts::Hud() {
    return hudSlot.Get();
}
void IslandMapPorts::SetHud(std::shared_ptr<IIslandHud> port) {
    hudSlot.Fill(std::move(port));
}

std::shared_ptr<IIslandBuildingScreens> IslandMapPorts::BuildingScreens() {
    return buildingScreensSlot.Get();
}
void IslandMapPorts::SetBuildingScreens(std::shared_ptr<IIslandBuildingScreens> port) {
    buildingScreensSlot.Fill(std::move(port));
}

std::shared_ptr<IIslandWorkScreens> IslandMapPorts::WorkScreens() {
    return workScreensSlot.Get();
}
void IslandMapPorts::SetWorkScreens(std::shared_ptr<IIslandWorkScreens> port) {
    workScreensSlot.Fill(std::move(port));
}

std::shared_ptr<IIslandStory> IslandMapPorts::Story() {
    return storySlot.Get();
}
void IslandMapPorts::SetStory(std::shared_ptr<IIslandStory> port) {
    storySlot.Fill(std::move(port));
}

// Works through the common slot base by name instead of touching the slots one by one.
void IslandMapPorts::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("IslandMapPorts");
}
