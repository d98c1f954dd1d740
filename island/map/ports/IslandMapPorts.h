#pragma once

#include <memory>

#include "island/map/ports/IIslandBuildingScreens.h"
#include "island/map/ports/IIslandHud.h"
#include "island/map/ports/IIslandStory.h"
#include "island/map/ports/IIslandWorkScreens.h"

// The one place where the subsystems above the island map register what it opens and asks:
//   Hud()              the heads-up screens and the player missions (screens/hud)
//   BuildingScreens()  the building popups (screens/building)
//   WorkScreens()      the exploration, progress and mission popups (screens/character)
//   Story()            dialogues, random dramas, option events (story)
// The executable's composition fills every slot; reading one nobody filled stops the program with its
// name. Null empties a slot; so does an engine reset. Getters hand out shared ownership.
class IslandMapPorts {
public:
    static std::shared_ptr<IIslandHud> Hud();
    static void SetHud(std::shared_ptr<IIslandHud> port);

    static std::shared_ptr<IIslandBuildingScreens> BuildingScreens();
    static void SetBuildingScreens(std::shared_ptr<IIslandBuildingScreens> port);

    static std::shared_ptr<IIslandWorkScreens> WorkScreens();
    static void SetWorkScreens(std::shared_ptr<IIslandWorkScreens> port);

    static std::shared_ptr<IIslandStory> Story();
    static void SetStory(std::shared_ptr<IIslandStory> port);

    static void EmptySlots();
};
