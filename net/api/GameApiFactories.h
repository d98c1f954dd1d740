#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/gameapi/GameAPI.h"

// How one slot's managers are made: the device's rules, and the server's for an address and port.
template <class Interface>
struct SlotFactories {
    std::function<std::shared_ptr<Interface>()> local;
    std::function<std::shared_ptr<Interface>(const std::string& serverUrl, int port)> server;
};

// The factories of every slot. A subsystem fills its slot's pair at start-up, before the game-API
// choice; APIManager::ChooseAPI stops the program at a slot that has no factory for the chosen mode.
struct GameApiFactories {
    SlotFactories<IAccountManager> AccountManager;
    SlotFactories<IBaseManager> BaseManager;
    SlotFactories<IAreaManager> AreaManager;
    SlotFactories<IBuildingManager> BuildingManager;
    SlotFactories<IBuildingMakeManager> BuildingMakeManager;
    SlotFactories<IBuildingStorageManager> BuildingStorageManager;
    SlotFactories<IBuildingWorkPlaceManager> BuildingWorkPlaceManager;
    SlotFactories<ICampfireQuestCreator> CampfireQuestCreator;
    SlotFactories<ICharacterManager> CharacterManager;
    SlotFactories<IFestivalManager> FestivalManager;
    SlotFactories<IHuntAreaManager> HuntAreaManager;
    SlotFactories<IMissionPointManager> MissionPointManager;
    SlotFactories<IPlayerInfoManager> PlayerInfoManager;
    SlotFactories<IGameTaskManager> GameTaskManager;
    SlotFactories<IActivityTaskManager> ActivityTaskManager;
    SlotFactories<IIAPManager> IAPManager;
    SlotFactories<IDialogueManager> DialogueManager;
    SlotFactories<IWorkManager> WorkManager;
    SlotFactories<IRewardCodeManager> RewardCodeManager;
    SlotFactories<IAchievementManager> AchievementManager;
    SlotFactories<ISongLibRecordManager> SongLibRecordManager;
    SlotFactories<ITableSyncManager> TableSyncManager;
};
