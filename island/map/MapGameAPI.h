#pragma once

#include <memory>

#include "core/gameapi/GameAPI.h"

// The mission families' managers where the island's markers reach them: the ones of the game-API record
// once APIManager chose them. Reaching one before the choice stops the program with the slot's name, so
// a marker never calls through an empty slot.
class MapGameAPI {
public:
    static std::shared_ptr<IMissionPointManager> MissionPointManager();
    static std::shared_ptr<IGameTaskManager> GameTaskManager();
    static std::shared_ptr<IActivityTaskManager> ActivityTaskManager();
    static std::shared_ptr<IHuntAreaManager> HuntAreaManager();
    static std::shared_ptr<IFestivalManager> FestivalManager();
};
