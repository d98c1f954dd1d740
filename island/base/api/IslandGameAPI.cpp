/*
 * Gives access to the six island managers and says how each is built, for local play or against a
 * server. An accessor passes ChosenOrLocal the manager's slot in APIManager::GameAPI(), a slot of
 * this file's own and the maker of the local form. RegisterFactories puts those same makers, with
 * server counterparts, into APIManager::Factories(), so both routes build a local manager alike.
 */
#include "island/base/api/IslandGameAPI.h"

#include "core/services/ServiceSlots.h"
#include "island/base/area/AreaManager_Client.h"
#include "island/base/area/AreaManager_Server.h"
#include "island/base/base/BaseManager_Client.h"
#include "island/base/base/BaseManager_Server.h"
#include "island/base/building/BuildingManager_Client.h"
#include "island/base/building/BuildingManager_Server.h"
#include "island/base/campfire/CampfireQuestCreator_Client.h"
#include "island/base/campfire/CampfireQuestCreator_Server.h"
#include "island/base/make/BuildingMakeManager_Client.h"
#include "island/base/make/BuildingMakeManager_Server.h"
#include "island/base/workplace/BuildingWorkPlaceManager_Client.h"
#include "island/base/workplace/BuildingWorkPlaceManager_Server.h"
#include "net/api/APIManager.h"
#include "player/api/ChosenOrLocal.h"

namespace {

// One pointer for each accessor below, empty until something is stored in it. The unnamed
// namespace makes this a type of its own, so ResettableSlots<Slots> cannot be the same
// instantiation as one for a Slots struct in another source file.
struct Slots {
    std::shared_ptr<IBaseManager> base;
    std::shared_ptr<IAreaManager> area;
    std::shared_ptr<IBuildingManager> building;
    std::shared_ptr<IBuildingMakeManager> make;
    std::shared_ptr<IBuildingWorkPlaceManager> workPlace;
    std::shared_ptr<ICampfireQuestCreator> campfire;
};

// Returned by reference, so ChosenOrLocal is given the stored pointer itself and not a copy. The
// accessors call this anew each time and keep no reference between calls.
Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

// The pattern of all six accessors: the GameAPI member, the Registry member and the maker must
// belong to the same manager. When adding one, change all three together. The maker is passed as a
// function, so naming it here builds nothing.
std::shared_ptr<IBaseManager> IslandGameAPI::BaseManager() {
    return ChosenOrLocal(APIManager::GameAPI().BaseManager, Registry().base, MakeLocalBaseManager);
}
std::shared_ptr<IAreaManager> IslandGameAPI::AreaManager() {
    return ChosenOrLocal(APIManager::GameAPI().AreaManager, Registry().area, MakeLocalAreaManager);
}
std::shared_ptr<IBuildingManager> IslandGameAPI::BuildingManager() {
    return ChosenOrLocal(APIManager::GameAPI().BuildingManager, Registry().building,
                         MakeLocalBuildingManager);
}
std::shared_ptr<IBuildingMakeManager> IslandGameAPI::BuildingMakeManager() {
    return ChosenOrLocal(APIManager::GameAPI().BuildingMakeManager, Registry().make,
                         MakeLocalBuildingMakeManager);
}
std::shared_ptr<IBuildingWorkPlaceManager> IslandGameAPI::BuildingWorkPlaceManager() {
    return ChosenOrLocal(APIManager::GameAPI().BuildingWorkPlaceManager, Registry().workPlace,
                         MakeLocalBuildingWorkPlaceManager);
}
std::shared_ptr<ICampfireQuestCreator> IslandGameAPI::CampfireQuestCreator() {
    return ChosenOrLocal(APIManager::GameAPI().CampfireQuestCreator, Registry().campfire,
                         MakeLocalCampfireQuestCreator);
}

// Each local maker builds a fresh manager around a fresh getter and stores neither, so two calls
// give two independent managers. Code that must share one goes through the accessor instead.
std::shared_ptr<IBaseManager> IslandGameAPI::MakeLocalBaseManager() {
    return std::make_shared<BaseManager_Client>(std::make_shared<BaseManager_Getter_Client>());
}
std::shared_ptr<IAreaManager> IslandGameAPI::MakeLocalAreaManager() {
    return std::make_shared<AreaManager_Client>(std::make_shared<AreaManager_Getter_Client>());
}
std::shared_ptr<IBuildingManager> IslandGameAPI::MakeLocalBuildingManager() {
    return std::make_shared<BuildingManager_Client>(std::make_shared<BuildingManager_Getter_Client>());
}
std::shared_ptr<IBuildingMakeManager> IslandGameAPI::MakeLocalBuildingMakeManager() {
    return std::make_shared<BuildingMakeManager_Client>(
        std::make_shared<BuildingMakeManager_Getter_Client>());
}
std::shared_ptr<IBuildingWorkPlaceManager> IslandGameAPI::MakeLocalBuildingWorkPlaceManager() {
    return std::make_shared<BuildingWorkPlaceManager_Client>(
        std::make_shared<BuildingWorkPlaceManager_Getter_Client>());
}
std::shared_ptr<ICampfireQuestCreator> IslandGameAPI::MakeLocalCampfireQuestCreator() {
    return std::make_shared<CampfireQuestCreator_Client>(
        std::make_shared<CampfireQuestCreator_Getter_Client>());
}

// Only stores functions: no manager is built here, and the url and port are known only when a
// server factory is called. Each manager needs both its local and its server entry set.
void IslandGameAPI::RegisterFactories() {
    // Held by reference; with a copy, the assignments below would be lost when the function
    // returns.
    GameApiFactories& f = APIManager::Factories();
    f.BaseManager.local = MakeLocalBaseManager;
    // The return type is spelled out so that the lambda yields the interface pointer and not one
    // to the concrete server class.
    f.BaseManager.server = [](const std::string& url, int port) -> std::shared_ptr<IBaseManager> {
        return std::make_shared<BaseManager_Server>(std::make_shared<BaseManager_Getter_Server>(), url, port);
    };
    f.AreaManager.local = MakeLocalAreaManager;
    f.AreaManager.server = [](const std::string& url, int port) -> std::shared_ptr<IAreaManager> {
        return std::make_shared<AreaManager_Server>(std::make_shared<AreaManager_Getter_Server>(), url, port);
    };
    f.BuildingManager.local = MakeLocalBuildingManager;
    f.BuildingManager.server = [](const std::string& url, int port) -> std::shared_ptr<IBuildingManager> {
        return std::make_shared<BuildingManager_Server>(std::make_shared<BuildingManager_Getter_Server>(),
                                                        url, port);
    };
    f.BuildingMakeManager.local = MakeLocalBuildingMakeManager;
    f.BuildingMakeManager.server = [](const std::string& url,
                                      int port) -> std::shared_ptr<IBuildingMakeManager> {
        // The server forms of make, work place and campfire take the client getter, unlike base,
        // area and building above, which have a server getter of their own.
        return std::make_shared<BuildingMakeManager_Server>(
            std::make_shared<BuildingMakeManager_Getter_Client>(), url, port);
    };
    f.BuildingWorkPlaceManager.local = MakeLocalBuildingWorkPlaceManager;
    f.BuildingWorkPlaceManager.server = [](const std::string& url,
                                           int port) -> std::shared_ptr<IBuildingWorkPlaceManager> {
        return std::make_shared<BuildingWorkPlaceManager_Server>(
            std::make_shared<BuildingWorkPlaceManager_Getter_Client>(), url, port);
    };
    f.CampfireQuestCreator.local = MakeLocalCampfireQuestCreator;
    f.CampfireQuestCreator.server = [](const std::string& url,
                                       int port) -> std::shared_ptr<ICampfireQuestCreator> {
        return std::make_shared<CampfireQuestCreator_Server>(
            std::make_shared<CampfireQuestCreator_Getter_Client>(), url, port);
    };
}
