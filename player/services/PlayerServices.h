#pragma once

#include <memory>

#include "player/services/IIslandRules.h"
#include "player/services/IMissionRules.h"
#include "player/services/IPlayerPopups.h"
#include "player/services/IWorkFamilyOperations.h"

// Where the player rules find the subsystems built on top of them (the island base, missions, the map
// scene, the popups). The executable's composition fills every slot from the subsystems' set-up
// functions; reading one nobody filled stops the program with its name. Null empties a slot; so does an
// engine reset. Getters hand out shared ownership.
class PlayerServices {
public:
    static std::shared_ptr<IIslandRules> Island();
    static void SetIsland(std::shared_ptr<IIslandRules> service);

    static std::shared_ptr<IMissionRules> Missions();
    static void SetMissions(std::shared_ptr<IMissionRules> service);

    static std::shared_ptr<IWorkFamilyOperations> WorkFamilies();
    static void SetWorkFamilies(std::shared_ptr<IWorkFamilyOperations> service);

    static std::shared_ptr<IPlayerPopups> Popups();
    static void SetPopups(std::shared_ptr<IPlayerPopups> service);

    static void EmptySlots();
};
