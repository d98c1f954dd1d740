#include "island/map/MapGameAPI.h"

#include "net/api/APIManager.h"
#include "net/api/UnavailableMissionManagers.h"

namespace {

template <typename Fallback, typename Interface>
std::shared_ptr<Interface> OrFallback(std::shared_ptr<Interface> chosen) {
    if (chosen)
        return chosen;
    static const std::shared_ptr<Interface> fallback = std::make_shared<Fallback>();
    return fallback;
}

}  // namespace

std::shared_ptr<IMissionPointManager> MapGameAPI::MissionPointManager() {
    return OrFallback<UnavailableMissionPointManager>(APIManager::GameAPI().MissionPointManager);
}

std::shared_ptr<IGameTaskManager> MapGameAPI::GameTaskManager() {
    return OrFallback<UnavailableGameTaskManager>(APIManager::GameAPI().GameTaskManager);
}

std::shared_ptr<IActivityTaskManager> MapGameAPI::ActivityTaskManager() {
    return OrFallback<UnavailableActivityTaskManager>(APIManager::GameAPI().ActivityTaskManager);
}

std::shared_ptr<IHuntAreaManager> MapGameAPI::HuntAreaManager() {
    return OrFallback<UnavailableHuntAreaManager>(APIManager::GameAPI().HuntAreaManager);
}

std::shared_ptr<IFestivalManager> MapGameAPI::FestivalManager() {
    return OrFallback<UnavailableFestivalManager>(APIManager::GameAPI().FestivalManager);
}
