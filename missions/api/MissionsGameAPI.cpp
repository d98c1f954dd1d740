/*
 * Connects the mission managers to the game API in two ways. The accessors hand ChosenOrLocal the
 * API's current manager, a slot of the local registry and a function that makes a local manager.
 * RegisterFactories stores, for each manager kind, one factory for local play and one for server
 * play, the latter taking the address and port when it is called. The accessors and the local
 * factories share the same MakeLocal functions, so a change to one of these reaches both paths.
 */
#include "missions/api/MissionsGameAPI.h"

#include "core/services/ServiceSlots.h"
#include "missions/achievements/AchievementManager_Client.h"
#include "missions/achievements/AchievementManager_Server.h"
#include "missions/codes/RewardCodeManager_Client.h"
#include "missions/codes/RewardCodeManager_Server.h"
#include "missions/festivals/FestivalManager_Client.h"
#include "missions/festivals/FestivalManager_Server.h"
#include "missions/hunts/HuntAreaManager_Client.h"
#include "missions/hunts/HuntAreaManager_Server.h"
#include "missions/points/MissionPointManager_Client.h"
#include "missions/points/MissionPointManager_Server.h"
#include "missions/tasks/ActivityTaskManager_Client.h"
#include "missions/tasks/ActivityTaskManager_Server.h"
#include "missions/tasks/GameTaskManager_Client.h"
#include "missions/tasks/GameTaskManager_Server.h"
#include "net/api/APIManager.h"
#include "player/api/ChosenOrLocal.h"

namespace {

// One slot for each manager that has an accessor here. Reward codes and achievements have none, so
// they are reached through their factories alone. A new accessor needs its own slot, as the slot's
// type is that of the interface it returns.
struct Slots {
    std::shared_ptr<IMissionPointManager> missionPoint;
    std::shared_ptr<IHuntAreaManager> huntArea;
    std::shared_ptr<IGameTaskManager> gameTask;
    std::shared_ptr<IActivityTaskManager> activityTask;
    std::shared_ptr<IFestivalManager> festival;
};

// Returns a reference, so that a manager placed in a slot is still there at the next call.
Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IMissionPointManager> MissionsGameAPI::MissionPointManager() {
    // The maker is passed as a function and not called here, so asking for the manager does not by
    // itself build a local one.
    return ChosenOrLocal(APIManager::GameAPI().MissionPointManager, Registry().missionPoint,
                         MakeLocalMissionPointManager);
}

std::shared_ptr<IHuntAreaManager> MissionsGameAPI::HuntAreaManager() {
    return ChosenOrLocal(APIManager::GameAPI().HuntAreaManager, Registry().huntArea,
                         MakeLocalHuntAreaManager);
}

// Each call builds a new manager on a new getter. Two calls give two separate objects; sharing one
// is the work of the registry slot.
std::shared_ptr<IHuntAreaManager> MissionsGameAPI::MakeLocalHuntAreaManager() {
    return std::make_shared<HuntAreaManager_Client>(std::make_shared<HuntAreaManager_Getter_Client>());
}

std::shared_ptr<IGameTaskManager> MissionsGameAPI::GameTaskManager() {
    return ChosenOrLocal(APIManager::GameAPI().GameTaskManager, Registry().gameTask,
                         MakeLocalGameTaskManager);
}

std::shared_ptr<IGameTaskManager> MissionsGameAPI::MakeLocalGameTaskManager() {
    return std::make_shared<GameTaskManager_Client>(std::make_shared<GameTaskManager_Getter_Client>());
}

std::shared_ptr<IActivityTaskManager> MissionsGameAPI::ActivityTaskManager() {
    return ChosenOrLocal(APIManager::GameAPI().ActivityTaskManager, Registry().activityTask,
                         MakeLocalActivityTaskManager);
}

std::shared_ptr<IActivityTaskManager> MissionsGameAPI::MakeLocalActivityTaskManager() {
    return std::make_shared<ActivityTaskManager_Client>(
        std::make_shared<ActivityTaskManager_Getter_Client>());
}

std::shared_ptr<IFestivalManager> MissionsGameAPI::FestivalManager() {
    return ChosenOrLocal(APIManager::GameAPI().FestivalManager, Registry().festival,
                         MakeLocalFestivalManager);
}

std::shared_ptr<IFestivalManager> MissionsGameAPI::MakeLocalFestivalManager() {
    return std::make_shared<FestivalManager_Client>(std::make_shared<FestivalManager_Getter_Client>());
}

std::shared_ptr<IMissionPointManager> MissionsGameAPI::MakeLocalMissionPointManager() {
    return std::make_shared<MissionPointManager_Client>(
        std::make_shared<MissionPointManager_Getter_Client>());
}

void MissionsGameAPI::RegisterFactories() {
    // Taken by reference: the assignments below must land in APIManager's own factories, and a
    // copy would be lost on return. Running this again simply replaces the stored functions. No
    // manager is built here, only the means to build one.
    GameApiFactories& f = APIManager::Factories();
    f.MissionPointManager.local = MakeLocalMissionPointManager;
    // The declared return type turns the pointer to the concrete class into one to the interface.
    // The lambda captures nothing: address and port come in with the call, so it can be kept for
    // as long as needed.
    f.MissionPointManager.server = [](const std::string& url,
                                      int port) -> std::shared_ptr<IMissionPointManager> {
        return std::make_shared<MissionPointManager_Server>(
            std::make_shared<MissionPointManager_Getter_Client>(), url, port);
    };
    f.HuntAreaManager.local = MakeLocalHuntAreaManager;
    // The one server factory here that uses a server getter; the others pair their server manager
    // with the client getter. Swapping in the client getter for uniformity would change where this
    // manager reads from.
    f.HuntAreaManager.server = [](const std::string& url, int port) -> std::shared_ptr<IHuntAreaManager> {
        return std::make_shared<HuntAreaManager_Server>(std::make_shared<HuntAreaManager_Getter_Server>(),
                                                        url, port);
    };
    f.GameTaskManager.local = MakeLocalGameTaskManager;
    f.GameTaskManager.server = [](const std::string& url, int port) -> std::shared_ptr<IGameTaskManager> {
        return std::make_shared<GameTaskManager_Server>(std::make_shared<GameTaskManager_Getter_Client>(),
                                                        url, port);
    };
    f.ActivityTaskManager.local = MakeLocalActivityTaskManager;
    f.ActivityTaskManager.server = [](const std::string& url,
                                      int port) -> std::shared_ptr<IActivityTaskManager> {
        return std::make_shared<ActivityTaskManager_Server>(
            std::make_shared<ActivityTaskManager_Getter_Client>(), url, port);
    };
    // Local play reuses the accessor's maker, so both routes build the same pair of manager and
    // getter.
    f.FestivalManager.local = MakeLocalFestivalManager;
    f.FestivalManager.server = [](const std::string& url, int port) -> std::shared_ptr<IFestivalManager> {
        return std::make_shared<FestivalManager_Server>(std::make_shared<FestivalManager_Getter_Client>(),
                                                        url, port);
    };
    // Written in place because no accessor in this class needs a maker for reward codes.
    f.RewardCodeManager.local = [] {
        return std::make_shared<RewardCodeManager_Client>(
            std::make_shared<RewardCodeManager_Getter_Client>());
    };
    f.RewardCodeManager.server = [](const std::string& url, int port) -> std::shared_ptr<IRewardCodeManager> {
        return std::make_shared<RewardCodeManager_Server>(std::make_shared<RewardCodeManager_Getter_Client>(),
                                                          url, port);
    };
    f.AchievementManager.local = [] {
        return std::make_shared<AchievementManager_Client>(
            std::make_shared<AchievementManager_Getter_Client>());
    };
    // Uses the constructor that takes an address and port; the other one accepts a ready service
    // client instead.
    f.AchievementManager.server = [](const std::string& url,
                                     int port) -> std::shared_ptr<IAchievementManager> {
        return std::make_shared<AchievementManager_Server>(
            std::make_shared<AchievementManager_Getter_Client>(), url, port);
    };
}
