/*
 * Finds the manager of each player family at the moment of the call and supplies the ways to build
 * them. Three families go through ChosenOrLocal, which prefers the manager in APIManager's record
 * and falls back to a slot kept here; the profile family goes straight to UiServices. The Make
 * functions serve both as that fallback and as the local factories given to APIManager, so both
 * routes build the same kind of local manager.
 */
#include "player/api/PlayerGameAPI.h"

#include "core/services/ServiceSlots.h"
#include "net/api/APIManager.h"
#include "player/api/ChosenOrLocal.h"
#include "player/character/CharacterManager_Client.h"
#include "player/character/CharacterManager_Server.h"
#include "player/profile/PlayerInfoManager_Client.h"
#include "player/profile/PlayerInfoManager_Server.h"
#include "player/storage/BuildingStorageManager_Client.h"
#include "player/storage/BuildingStorageManager_Server.h"
#include "player/work/WorkManager_Client.h"
#include "player/work/WorkManager_Server.h"
#include "ui/services/UiServices.h"

namespace {

// The fallback managers, null until first needed or set. The profile family has no entry because
// its manager is kept in UiServices.
struct Slots {
    std::shared_ptr<ICharacterManager> character;
    std::shared_ptr<IBuildingStorageManager> storage;
    std::shared_ptr<IWorkManager> work;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

}  // namespace

std::shared_ptr<IPlayerInfoManager> PlayerGameAPI::PlayerInfoManager() {
    return UiServices::PlayerInfoManager();
}

std::shared_ptr<ICharacterManager> PlayerGameAPI::CharacterManager() {
    // The record is read again on each call, so a choice made later takes effect at the next call;
    // callers that keep the returned pointer stay with the earlier manager. The slot is passed by
    // reference, so a local manager made here is stored and shared by later calls.
    return ChosenOrLocal(APIManager::GameAPI().CharacterManager, Registry().character,
                         MakeLocalCharacterManager);
}
void PlayerGameAPI::SetCharacterManager(std::shared_ptr<ICharacterManager> manager) {
    // Changes the fallback only: while the record holds a chosen manager, CharacterManager() still
    // returns that one. After a null, the next fallback call makes a new local manager.
    Registry().character = std::move(manager);
}

std::shared_ptr<IBuildingStorageManager> PlayerGameAPI::BuildingStorageManager() {
    return ChosenOrLocal(APIManager::GameAPI().BuildingStorageManager, Registry().storage,
                         MakeLocalBuildingStorageManager);
}
void PlayerGameAPI::SetBuildingStorageManager(std::shared_ptr<IBuildingStorageManager> manager) {
    Registry().storage = std::move(manager);
}

std::shared_ptr<IWorkManager> PlayerGameAPI::WorkManager() {
    return ChosenOrLocal(APIManager::GameAPI().WorkManager, Registry().work, MakeLocalWorkManager);
}
void PlayerGameAPI::SetWorkManager(std::shared_ptr<IWorkManager> manager) {
    Registry().work = std::move(manager);
}

std::shared_ptr<IPlayerInfoManager> PlayerGameAPI::MakeLocalPlayerInfoManager() {
    // Each call builds a separate manager and accessor; sharing one instance is left to the slot
    // that stores it.
    return std::make_shared<PlayerInfoManager_Client>(std::make_shared<PlayerInfoManager_Getter_Client>());
}

std::shared_ptr<ICharacterManager> PlayerGameAPI::MakeLocalCharacterManager() {
    return std::make_shared<CharacterManager_Client>(std::make_shared<CharacterManager_Getter_Client>());
}

std::shared_ptr<IBuildingStorageManager> PlayerGameAPI::MakeLocalBuildingStorageManager() {
    return std::make_shared<BuildingStorageManager_Client>(
        std::make_shared<IBuildingStorageManager_Getter_Client>());
}

std::shared_ptr<IWorkManager> PlayerGameAPI::MakeLocalWorkManager() {
    return std::make_shared<WorkManager_Client>(std::make_shared<WorkManager_Getter_Client>());
}

void PlayerGameAPI::RegisterFactories() {
    // A reference, so the assignments below change APIManager's own factories. Each family gets a
    // local maker without arguments and a server maker that receives the address and port when it
    // is called.
    GameApiFactories& factories = APIManager::Factories();
    factories.PlayerInfoManager.local = MakeLocalPlayerInfoManager;
    factories.PlayerInfoManager.server = [](const std::string& url,
                                            int port) -> std::shared_ptr<IPlayerInfoManager> {
        // The server manager gets the same kind of accessor as the local one, so both modes reach
        // the save through the same class.
        return std::make_shared<PlayerInfoManager_Server>(std::make_shared<PlayerInfoManager_Getter_Client>(),
                                                          url, port);
    };
    factories.CharacterManager.local = MakeLocalCharacterManager;
    factories.CharacterManager.server = [](const std::string& url,
                                           int port) -> std::shared_ptr<ICharacterManager> {
        return std::make_shared<CharacterManager_Server>(std::make_shared<CharacterManager_Getter_Client>(),
                                                         url, port);
    };
    factories.BuildingStorageManager.local = MakeLocalBuildingStorageManager;
    factories.BuildingStorageManager.server = [](const std::string& url,
                                                 int port) -> std::shared_ptr<IBuildingStorageManager> {
        return std::make_shared<BuildingStorageManager_Server>(
            std::make_shared<IBuildingStorageManager_Getter_Client>(), url, port);
    };
    factories.WorkManager.local = MakeLocalWorkManager;
    factories.WorkManager.server = [](const std::string& url, int port) -> std::shared_ptr<IWorkManager> {
        return std::make_shared<WorkManager_Server>(std::make_shared<WorkManager_Getter_Client>(), url, port);
    };
}
