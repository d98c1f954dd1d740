#pragma once

#include <memory>

#include "core/gameapi/GameAPI.h"

// The mission families' managers where the island's markers reach them: the ones of the game-API record
// once APIManager chose them, else the unavailable managers (their reads go to the live save, their
// operations fail with a log line), so a marker never calls through an empty slot.
class MapGameAPI {
public:
    static std::shared_ptr<IMissionPointManager> MissionPointManager();
    static std::shared_ptr<IGameTaskManager> GameTaskManager();
    static std::shared_ptr<IActivityTaskManager> ActivityTaskManager();
    static std::shared_ptr<IHuntAreaManager> HuntAreaManager();
    static std::shared_ptr<IFestivalManager> FestivalManager();
};
