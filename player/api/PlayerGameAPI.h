#pragma once

#include <memory>

#include "player/interfaces/ICharacterManager.h"
#include "player/interfaces/IBuildingStorageManager.h"
#include "player/interfaces/IWorkManager.h"
#include "ui/services/IPlayerInfoManager.h"

// The player families' managers chosen at start-up, where the player rules reach them. The profile
// family lives in UiServices (the screens below the player rules reach it there). Each slot holds the
// local manager until start-up sets the chosen one; null puts the local one back, and so does an
// engine reset.
class PlayerGameAPI {
public:
    static std::shared_ptr<IPlayerInfoManager> PlayerInfoManager();
    static std::shared_ptr<ICharacterManager> CharacterManager();
    static void SetCharacterManager(std::shared_ptr<ICharacterManager> manager);
    static std::shared_ptr<IBuildingStorageManager> BuildingStorageManager();
    static void SetBuildingStorageManager(std::shared_ptr<IBuildingStorageManager> manager);
    static std::shared_ptr<IWorkManager> WorkManager();
    static void SetWorkManager(std::shared_ptr<IWorkManager> manager);

    // New local managers, each with a new local save accessor.
    static std::shared_ptr<IPlayerInfoManager> MakeLocalPlayerInfoManager();
    static std::shared_ptr<ICharacterManager> MakeLocalCharacterManager();
    static std::shared_ptr<IBuildingStorageManager> MakeLocalBuildingStorageManager();
    static std::shared_ptr<IWorkManager> MakeLocalWorkManager();
};
