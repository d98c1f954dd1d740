/*
 * Holds the chosen managers as shared pointers, so that game code calls the same interfaces
 * whichever mode is active. APIManager::ChooseAPI fills a fresh record and publishes it whole; a
 * copy taken earlier keeps its old managers alive.
 */
#pragma once

#include <memory>

#include "core/services/IAccountManager.h"
#include "core/services/IBaseManager.h"
#include "data/sync/ITableSyncManager.h"
#include "net/api/PendingManagerInterfaces.h"
#include "ui/services/IPlayerInfoManager.h"

// The song-record slot belongs to the songs module (songs/ISongLibRecordManager.h), which registers it.
class ISongLibRecordManager;

// The 22 managers of the game rules, one per area, chosen once at start-up between the device's rules
// and the server's. A copy shares the managers.
struct GameAPI {
    // Kept by hand. A new slot needs a member here, one of the same name in GameApiFactories, a
    // line in ChooseAPI and this count raised: indices 0 to 21 make 22.
    static constexpr int SlotCount = 22;

    std::shared_ptr<IAccountManager> AccountManager;                      // 0
    std::shared_ptr<IBaseManager> BaseManager;                            // 1
    std::shared_ptr<IAreaManager> AreaManager;                            // 2
    std::shared_ptr<IBuildingManager> BuildingManager;                    // 3
    std::shared_ptr<IBuildingMakeManager> BuildingMakeManager;            // 4
    std::shared_ptr<IBuildingStorageManager> BuildingStorageManager;      // 5
    std::shared_ptr<IBuildingWorkPlaceManager> BuildingWorkPlaceManager;  // 6
    std::shared_ptr<ICampfireQuestCreator> CampfireQuestCreator;          // 7
    std::shared_ptr<ICharacterManager> CharacterManager;                  // 8
    std::shared_ptr<IFestivalManager> FestivalManager;                    // 9
    std::shared_ptr<IHuntAreaManager> HuntAreaManager;                    // 10
    std::shared_ptr<IMissionPointManager> MissionPointManager;            // 11
    // Also handed to UiServices when the choice is made.
    std::shared_ptr<IPlayerInfoManager> PlayerInfoManager;                // 12
    std::shared_ptr<IGameTaskManager> GameTaskManager;                    // 13
    std::shared_ptr<IActivityTaskManager> ActivityTaskManager;            // 14
    std::shared_ptr<IIAPManager> IAPManager;                              // 15
    // Also handed to ProfileServices when the choice is made.
    std::shared_ptr<IDialogueManager> DialogueManager;                    // 16
    std::shared_ptr<IWorkManager> WorkManager;                            // 17
    std::shared_ptr<IRewardCodeManager> RewardCodeManager;                // 18
    std::shared_ptr<IAchievementManager> AchievementManager;              // 19
    // The forward declaration is enough to hold and copy this pointer; calling through it needs
    // the full interface header.
    std::shared_ptr<ISongLibRecordManager> SongLibRecordManager;          // 20
    // Also handed to TableSyncManagers, so replacing this member in a copy changes nothing there.
    std::shared_ptr<ITableSyncManager> TableSyncManager;                  // 21
};
