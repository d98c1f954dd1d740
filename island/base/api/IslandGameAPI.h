#pragma once

#include <memory>

#include "core/gameapi/IAreaManager.h"
#include "core/gameapi/IBaseManager.h"
#include "core/gameapi/IBuildingMakeManager.h"
#include "core/gameapi/IBuildingManager.h"
#include "core/gameapi/IBuildingWorkPlaceManager.h"
#include "core/gameapi/ICampfireQuestCreator.h"

// The island base families' managers, where the rules that call them reach them: the ones of the
// game-API record once APIManager chose them, else a local manager of the family's own (made on first
// use; an engine reset drops it).
class IslandGameAPI {
public:
    static std::shared_ptr<IBaseManager> BaseManager();
    static std::shared_ptr<IAreaManager> AreaManager();
    static std::shared_ptr<IBuildingManager> BuildingManager();
    static std::shared_ptr<IBuildingMakeManager> BuildingMakeManager();
    static std::shared_ptr<IBuildingWorkPlaceManager> BuildingWorkPlaceManager();
    static std::shared_ptr<ICampfireQuestCreator> CampfireQuestCreator();

    // New local managers, each with a new local accessor.
    static std::shared_ptr<IBaseManager> MakeLocalBaseManager();
    static std::shared_ptr<IAreaManager> MakeLocalAreaManager();
    static std::shared_ptr<IBuildingManager> MakeLocalBuildingManager();
    static std::shared_ptr<IBuildingMakeManager> MakeLocalBuildingMakeManager();
    static std::shared_ptr<IBuildingWorkPlaceManager> MakeLocalBuildingWorkPlaceManager();
    static std::shared_ptr<ICampfireQuestCreator> MakeLocalCampfireQuestCreator();

    // The local and server managers of the six families in APIManager's slots (before its choice).
    static void RegisterFactories();
};
