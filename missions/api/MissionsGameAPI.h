#pragma once

#include <memory>

#include "core/gameapi/IActivityTaskManager.h"
#include "core/gameapi/IFestivalManager.h"
#include "core/gameapi/IGameTaskManager.h"
#include "core/gameapi/IHuntAreaManager.h"
#include "core/gameapi/IMissionPointManager.h"

// The mission families' managers, where the rules that call them reach them: the ones of the game-API
// record once APIManager chose them, else a local manager of the family's own (made on first use; an
// engine reset drops it).
class MissionsGameAPI {
public:
    static std::shared_ptr<IMissionPointManager> MissionPointManager();
    static std::shared_ptr<IHuntAreaManager> HuntAreaManager();
    static std::shared_ptr<IGameTaskManager> GameTaskManager();
    static std::shared_ptr<IActivityTaskManager> ActivityTaskManager();
    static std::shared_ptr<IFestivalManager> FestivalManager();

    // New local managers, each with a new local accessor.
    static std::shared_ptr<IMissionPointManager> MakeLocalMissionPointManager();
    static std::shared_ptr<IHuntAreaManager> MakeLocalHuntAreaManager();
    static std::shared_ptr<IGameTaskManager> MakeLocalGameTaskManager();
    static std::shared_ptr<IActivityTaskManager> MakeLocalActivityTaskManager();
    static std::shared_ptr<IFestivalManager> MakeLocalFestivalManager();

    // Fills the mission families' slot factories of APIManager (local and server forms).
    static void RegisterFactories();
};
