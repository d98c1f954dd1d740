#pragma once

#include <memory>

#include "core/gameapi/IBuildingStorageManager.h"
#include "core/gameapi/ICharacterManager.h"
#include "core/gameapi/IPlayerInfoManager.h"
#include "core/gameapi/IWorkManager.h"

// The player families' managers, where the player rules reach them: the ones of the game-API record
// once APIManager chose them, else the slot's own (the local manager unless a test sets another; null
// puts the local one back, and so does an engine reset). The profile family lives in UiServices (the
// screens below the player rules reach it there).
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

    // The local and server managers of the four families in APIManager's slots (before its choice).
    static void RegisterFactories();
};
