/*
 * Bundles the game's managers as shared pointers to interfaces, so callers work through one set
 * whichever implementation fills it. The struct has no logic: whoever builds it must fill the
 * slots, since a default-built one holds only null pointers. Putting another manager in a slot of
 * one copy leaves the other copies on the old one.
 */
#pragma once

#include <memory>

#include "core/gameapi/IAccountManager.h"
#include "core/gameapi/IAchievementManager.h"
#include "core/gameapi/IActivityTaskManager.h"
#include "core/gameapi/IAreaManager.h"
#include "core/gameapi/IBaseManager.h"
#include "core/gameapi/IBuildingMakeManager.h"
#include "core/gameapi/IBuildingManager.h"
#include "core/gameapi/IBuildingStorageManager.h"
#include "core/gameapi/IBuildingWorkPlaceManager.h"
#include "core/gameapi/ICampfireQuestCreator.h"
#include "core/gameapi/ICharacterManager.h"
#include "core/gameapi/IDialogueManager.h"
#include "core/gameapi/IFestivalManager.h"
#include "core/gameapi/IGameTaskManager.h"
#include "core/gameapi/IHuntAreaManager.h"
#include "core/gameapi/IIAPManager.h"
#include "core/gameapi/IMissionPointManager.h"
#include "core/gameapi/IPlayerInfoManager.h"
#include "core/gameapi/IRewardCodeManager.h"
#include "core/gameapi/ISongLibRecordManager.h"
#include "core/gameapi/ITableSyncManager.h"
#include "core/gameapi/IWorkManager.h"

// The 22 managers of the game rules, one per area, chosen once at start-up between the device's rules
// and the server's. A copy shares the managers. The interfaces name the save records and the song
// record they pass without including them; their implementers include what they use.
struct GameAPI {
    // Nothing ties this number to the members: the slots run from 0 to 21, so a further one would
    // be slot 22 and the count would have to become 23.
    static constexpr int SlotCount = 22;

    // Members are destroyed in reverse order, so this slot is released last; the manager itself
    // goes only when no other copy still holds it.
    std::shared_ptr<IAccountManager> AccountManager;                      // 0
    // BaseManager_Getter returns a pointer that can be null, unlike the reference returned by the
    // area or building getter, so check it before use.
    std::shared_ptr<IBaseManager> BaseManager;                            // 1
    std::shared_ptr<IAreaManager> AreaManager;                            // 2
    std::shared_ptr<IBuildingManager> BuildingManager;                    // 3
    // MakeProduct and the other queueing calls return void; success or failure is known only from
    // the task of DoAllEventList.
    std::shared_ptr<IBuildingMakeManager> BuildingMakeManager;            // 4
    std::shared_ptr<IBuildingStorageManager> BuildingStorageManager;      // 5
    std::shared_ptr<IBuildingWorkPlaceManager> BuildingWorkPlaceManager;  // 6
    // Batched like slot 4: its void calls report nothing until DoAllEventList is run.
    std::shared_ptr<ICampfireQuestCreator> CampfireQuestCreator;          // 7
    std::shared_ptr<ICharacterManager> CharacterManager;                  // 8
    std::shared_ptr<IFestivalManager> FestivalManager;                    // 9
    std::shared_ptr<IHuntAreaManager> HuntAreaManager;                    // 10
    std::shared_ptr<IMissionPointManager> MissionPointManager;            // 11
    std::shared_ptr<IPlayerInfoManager> PlayerInfoManager;                // 12
    std::shared_ptr<IGameTaskManager> GameTaskManager;                    // 13
    std::shared_ptr<IActivityTaskManager> ActivityTaskManager;            // 14
    std::shared_ptr<IIAPManager> IAPManager;                              // 15
    std::shared_ptr<IDialogueManager> DialogueManager;                    // 16
    std::shared_ptr<IWorkManager> WorkManager;                            // 17
    std::shared_ptr<IRewardCodeManager> RewardCodeManager;                // 18
    std::shared_ptr<IAchievementManager> AchievementManager;              // 19
    std::shared_ptr<ISongLibRecordManager> SongLibRecordManager;          // 20
    std::shared_ptr<ITableSyncManager> TableSyncManager;                  // 21
};
