#pragma once

#include "data/tables/characters/CharacterInfoTable.h"
#include "data/tables/characters/CharacterTable.h"
#include "data/tables/characters/CharacterUpgradeTable.h"
#include "data/tables/island/BuildingProductionTable.h"
#include "data/tables/island/BuildingTable.h"
#include "data/tables/island/BuildingUpgradeTable.h"
#include "data/tables/island/FestivalTable.h"
#include "data/tables/island/MapUpgradeTable.h"
#include "data/tables/island/ResearchTable.h"
#include "data/tables/items/BuffTable.h"
#include "data/tables/items/EquipageTable.h"
#include "data/tables/items/EquipageUpgradeTable.h"
#include "data/tables/items/EtcItemTable.h"
#include "data/tables/items/ItemTable.h"
#include "data/tables/items/PropsTable.h"
#include "data/tables/items/SkillTable.h"
#include "data/tables/missions/AchievementTable.h"
#include "data/tables/missions/AchievementTypeTable.h"
#include "data/tables/missions/Social_ATable.h"
#include "data/tables/missions/Social_LTable.h"
#include "data/tables/shop/IAP_AdventureEquipageTable.h"
#include "data/tables/shop/IAP_AdventureTable.h"
#include "data/tables/shop/IAP_CharDataTable.h"
#include "data/tables/shop/IAP_GemTable.h"
#include "data/tables/shop/IAP_GiftPackTable.h"
#include "data/tables/shop/IAP_MapTable.h"
#include "data/tables/shop/IAP_PlayerHeadTable.h"
#include "data/tables/shop/IAP_SongChartTable.h"
#include "data/tables/shop/IAP_SongPackTable.h"
#include "data/tables/story/DialogueTable.h"
#include "data/tables/story/OptionEventTable.h"
#include "data/tables/story/TutorialTable.h"
#include "data/tables/story/WorkDialogueTable.h"
#include "data/tables/tasks/ActivityTaskTable.h"
#include "data/tables/tasks/GameTaskTable.h"
#include "data/tables/tasks/OrderTable.h"
#include "data/tables/tasks/SearchPointTable.h"
#include "data/tables/tasks/StoryRewardTable.h"

// Holds every data table, read as TableManager::BuildingTable and so on. Init fills all but the
// activity-task table once; the activity-task table is filled by its sync.
class TableManager {
public:
    static inline ::BuildingTable BuildingTable;
    static inline ::BuildingUpgradeTable BuildingUpgradeTable;
    static inline ::BuildingProductionTable BuildingProductionTable;
    static inline ::OrderTable OrderTable;
    static inline ::MapUpgradeTable MapUpgradeTable;
    static inline ::CharacterTable CharacterTable;
    static inline ::CharacterInfoTable CharacterInfoTable;
    static inline ::CharacterUpgradeTable CharacterUpgradeTable;
    static inline ::FestivalTable FestivalTable;
    static inline ::ResearchTable ResearchTable;
    static inline ::IAP_GemTable IAP_GemTable;
    static inline ::IAP_SongPackTable IAP_SongPackTable;
    static inline ::IAP_PlayerHeadTable IAP_PlayerHeadTable;
    static inline ::IAP_AdventureTable IAP_AdventureTable;
    static inline ::IAP_AdventureEquipageTable IAP_AdventureEquipageTable;
    static inline ::IAP_GiftPackTable IAP_GiftPackTable;
    static inline ::IAP_CharDataTable IAP_CharDataTable;
    static inline ::IAP_SongChartTable IAP_SongChartTable;
    static inline ::IAP_MapTable IAP_MapTable;
    static inline ::ItemTable ItemTable;
    static inline ::EtcItemTable EtcItemTable;
    static inline ::PropsTable PropsTable;
    static inline ::EquipageTable EquipageTable;
    static inline ::EquipageUpgradeTable EquipageUpgradeTable;
    static inline ::SearchPointTable SearchPointTable;
    static inline ::SkillTable SkillTable;
    static inline ::WorkDialogueTable WorkDialogueTable;
    static inline ::DialogueTable DialogueTable;
    static inline ::OptionEventTable OptionEventTable;
    static inline ::BuffTable BuffTable;
    static inline ::TutorialTable TutorialTable;
    static inline ::AchievementTable AchievementTable;
    static inline ::AchievementTypeTable AchievementTypeTable;
    static inline ::GameTaskTable GameTaskTable;
    static inline ::ActivityTaskTable ActivityTaskTable;
    static inline ::StoryRewardTable StoryRewardTable;
    static inline ::Social_LTable Social_LTable;
    static inline ::Social_ATable Social_ATable;

    // How many tables Init fills.
    static constexpr int InitTableCount = 37;

    // Fills the tables in list order, once. Stops at the first table whose data is missing or
    // broken (logged): the tables after it stay empty, the holder stays uninitialised and the
    // answer is false.
    static bool Init();
    static bool IsInit() { return isInit_; }

    // Empties every table and forgets Init; runs with the engine's reset hooks.
    static void Reset();

private:
    static void RegisterReset();

    static inline bool isInit_ = false;
};
