#include "island/map/ports/IslandMapPorts.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "island/map/ports/DefaultIslandHud.h"
#include "island/map/ports/NoticeIslandBuildingScreens.h"
#include "island/map/ports/NoticeIslandStory.h"
#include "island/map/ports/NoticeIslandWorkScreens.h"

namespace {

struct Slots {
    std::shared_ptr<IIslandHud> hud;
    std::shared_ptr<IIslandBuildingScreens> buildingScreens;
    std::shared_ptr<IIslandWorkScreens> workScreens;
    std::shared_ptr<IIslandStory> story;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IIslandHud> IslandMapPorts::Hud() {
    return SlotOrDefault<DefaultIslandHud>(Registry().hud);
}
void IslandMapPorts::SetHud(std::shared_ptr<IIslandHud> port) {
    Registry().hud = std::move(port);
}

std::shared_ptr<IIslandBuildingScreens> IslandMapPorts::BuildingScreens() {
    return SlotOrDefault<NoticeIslandBuildingScreens>(Registry().buildingScreens);
}
void IslandMapPorts::SetBuildingScreens(std::shared_ptr<IIslandBuildingScreens> port) {
    Registry().buildingScreens = std::move(port);
}

std::shared_ptr<IIslandWorkScreens> IslandMapPorts::WorkScreens() {
    return SlotOrDefault<NoticeIslandWorkScreens>(Registry().workScreens);
}
void IslandMapPorts::SetWorkScreens(std::shared_ptr<IIslandWorkScreens> port) {
    Registry().workScreens = std::move(port);
}

std::shared_ptr<IIslandStory> IslandMapPorts::Story() {
    return SlotOrDefault<NoticeIslandStory>(Registry().story);
}
void IslandMapPorts::SetStory(std::shared_ptr<IIslandStory> port) {
    Registry().story = std::move(port);
}

void IslandMapPorts::ResetToDefaults() {
    Registry() = Slots{};
}
