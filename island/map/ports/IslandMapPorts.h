#pragma once

#include <memory>

#include "island/map/ports/IIslandBuildingScreens.h"
#include "island/map/ports/IIslandHud.h"
#include "island/map/ports/IIslandStory.h"
#include "island/map/ports/IIslandWorkScreens.h"

// The one place where the later subsystems register what the island map opens and asks:
//   Hud()              subsystem 16: the heads-up screens and the player missions (DefaultIslandHud)
//   BuildingScreens()  subsystem 17: the building popups (NoticeIslandBuildingScreens)
//   WorkScreens()      subsystem 18: the exploration, progress and mission popups (NoticeIslandWorkScreens)
//   Story()            subsystem 15: dialogues, random dramas, option events (NoticeIslandStory)
// Each slot holds its stand-in until its subsystem registers at start-up; null puts the stand-in back, and
// so does an engine reset. Getters hand out shared ownership.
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

    static void ResetToDefaults();
};
