/*
 * Reads the game-API record anew on each call and keeps no copy, so a later choice of manager is
 * seen by the next call.
 */
#include "island/map/MapGameAPI.h"

#include "core/services/ServiceSlot.h"
#include "net/api/APIManager.h"

namespace {

// The returned pointer shares ownership, so the manager lives on while a caller holds it. The slot
// text serves the failure report only and has to name the same field that is passed beside it.
template <typename Interface>
std::shared_ptr<Interface> Chosen(std::shared_ptr<Interface> chosen, const char* slot) {
    if (!chosen)
        ServiceSlotBase::FailUnfilled(slot);
    return chosen;
}

}  // namespace

std::shared_ptr<IMissionPointManager> MapGameAPI::MissionPointManager() {
    return Chosen(APIManager::GameAPI().MissionPointManager, "GameAPI.MissionPointManager");
}

std::shared_ptr<IGameTaskManager> MapGameAPI::GameTaskManager() {
    return Chosen(APIManager::GameAPI().GameTaskManager, "GameAPI.GameTaskManager");
}

std::shared_ptr<IActivityTaskManager> MapGameAPI::ActivityTaskManager() {
    return Chosen(APIManager::GameAPI().ActivityTaskManager, "GameAPI.ActivityTaskManager");
}

std::shared_ptr<IHuntAreaManager> MapGameAPI::HuntAreaManager() {
    return Chosen(APIManager::GameAPI().HuntAreaManager, "GameAPI.HuntAreaManager");
}

std::shared_ptr<IFestivalManager> MapGameAPI::FestivalManager() {
    return Chosen(APIManager::GameAPI().FestivalManager, "GameAPI.FestivalManager");
}
