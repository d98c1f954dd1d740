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
// activity-task table once; the activity-task table is filled by its sync. The tables are defined in
// TableManager.cpp alone, so the row readers are compiled there and not in every file that reads a table.
class TableManager {
public:
    static ::BuildingTable BuildingTable;
    static ::BuildingUpgradeTable BuildingUpgradeTable;
    static ::BuildingProductionTable BuildingProductionTable;
    static ::OrderTable OrderTable;
    static ::MapUpgradeTable MapUpgradeTable;
    static ::CharacterTable CharacterTable;
    static ::CharacterInfoTable CharacterInfoTable;
    static ::CharacterUpgradeTable CharacterUpgradeTable;
    static ::FestivalTable FestivalTable;
    static ::ResearchTable ResearchTable;
    static ::IAP_GemTable IAP_GemTable;
    static ::IAP_SongPackTable IAP_SongPackTable;
    static ::IAP_PlayerHeadTable IAP_PlayerHeadTable;
    static ::IAP_AdventureTable IAP_AdventureTable;
    static ::IAP_AdventureEquipageTable IAP_AdventureEquipageTable;
    static ::IAP_GiftPackTable IAP_GiftPackTable;
    static ::IAP_CharDataTable IAP_CharDataTable;
    static ::IAP_SongChartTable IAP_SongChartTable;
    static ::IAP_MapTable IAP_MapTable;
    static ::ItemTable ItemTable;
    static ::EtcItemTable EtcItemTable;
    static ::PropsTable PropsTable;
    static ::EquipageTable EquipageTable;
    static ::EquipageUpgradeTable EquipageUpgradeTable;
    static ::SearchPointTable SearchPointTable;
    static ::SkillTable SkillTable;
    static ::WorkDialogueTable WorkDialogueTable;
    static ::DialogueTable DialogueTable;
    static ::OptionEventTable OptionEventTable;
    static ::BuffTable BuffTable;
    static ::TutorialTable TutorialTable;
    static ::AchievementTable AchievementTable;
    static ::AchievementTypeTable AchievementTypeTable;
    static ::GameTaskTable GameTaskTable;
    static ::ActivityTaskTable ActivityTaskTable;
    static ::StoryRewardTable StoryRewardTable;
    static ::Social_LTable Social_LTable;
    static ::Social_ATable Social_ATable;

    // How many tables Init fills.
    static constexpr int InitTableCount = 37;

    // Fills the tables in list order, once. Stops at the first table whose data is missing or
    // broken (logged): the tables after it stay empty, the holder stays uninitialised and the
    // answer is false. The same when a table the game cannot run without (items, characters and
    // their growth, island levels, buildings and their upgrades) or the song or lyrics sheet has
    // no rows.
    static bool Init();
    static bool IsInit() { return isInit_; }

    // Empties every table and forgets Init; runs with the engine's reset hooks.
    static void Reset();

private:
    static void RegisterReset();

    static inline bool isInit_ = false;
};
