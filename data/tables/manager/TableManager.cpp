#include "data/tables/manager/TableManager.h"

#include <functional>
#include <string>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/base/StandardTableInit.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "data/tables/songs/LyricsSheet.h"
#include "data/tables/songs/SongSheet.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"

namespace {

struct InitStep {
    const char* name;
    std::function<bool()> init;
};

template <typename Table>
InitStep Step(const char* name, Table& table) {
    return {name, [&table] { return table.Init(); }};
}

struct RequiredTable {
    const char* name;
    std::function<size_t()> rows;
};

template <typename Table>
RequiredTable Required(const char* name, const Table& table) {
    return {name, [&table] { return table.Count(); }};
}

// The song catalogue reads its sheets itself; the start-up only checks that they have rows.
template <typename Row>
bool SheetHasRows(const char* resourcePath) {
    auto loaded = DataGroupLoader::Load<Row>(resourcePath);
    if (!loaded.Ok()) {
        engine::Log::Error(std::string("TableManager.Init: ") + loaded.error);
        return false;
    }
    if (loaded.group->dataArray.empty()) {
        engine::Log::Error(std::string("TableManager.Init: ") + resourcePath +
                           " has no rows; the game cannot run without it");
        return false;
    }
    return true;
}

// Fresh tables of the same kinds, moved over the old ones.
template <typename Table>
void Empty(Table& table) {
    table = Table();
}

}  // namespace

// The row readers of the standard tables, compiled here alone.
template bool StandardTable<AchievementData, std::string>::Init();
template bool StandardTable<AchievementTypeData, int>::Init();
template bool StandardTable<BuffData, int>::Init();
template bool StandardTable<BuildingData, int>::Init();
template bool StandardTable<BuildingProductionData, int>::Init();
template bool StandardTable<BuildingUpgradeData, int>::Init();
template bool StandardTable<CharacterData, int>::Init();
template bool StandardTable<CharacterInfoData, int>::Init();
template bool StandardTable<CharacterUpgradeData, int>::Init();
template bool StandardTable<EquipageData, int>::Init();
template bool StandardTable<EquipageUpgradeData, int>::Init();
template bool StandardTable<EtcItemData, int>::Init();
template bool StandardTable<FestivalData, int>::Init();
template bool StandardTable<GameTaskData, std::string>::Init();
template bool StandardTable<IAP_AdventureData, std::string>::Init();
template bool StandardTable<IAP_AdventureEquipageData, int>::Init();
template bool StandardTable<IAP_CharData, std::string>::Init();
template bool StandardTable<IAP_GemData, std::string>::Init();
template bool StandardTable<IAP_GiftPackData, std::string>::Init();
template bool StandardTable<IAP_MapData, std::string>::Init();
template bool StandardTable<IAP_PlayerHeadData, std::string>::Init();
template bool StandardTable<IAP_SongChartData, std::string>::Init();
template bool StandardTable<IAP_SongPackData, std::string>::Init();
template bool StandardTable<ItemData, int>::Init();
template bool StandardTable<MapUpgradeData, int>::Init();
template bool StandardTable<OptionEventData, std::string>::Init();
template bool StandardTable<OrderData, int>::Init();
template bool StandardTable<PropsData, int>::Init();
template bool StandardTable<ResearchData, int>::Init();
template bool StandardTable<SearchPointData, int>::Init();
template bool StandardTable<SkillData, int>::Init();
template bool StandardTable<Social_AData, std::string>::Init();
template bool StandardTable<Social_LData, std::string>::Init();
template bool StandardTable<StoryRewardData, int>::Init();
template bool StandardTable<TutorialData, int>::Init();
template bool StandardTable<WorkDialogueData, int>::Init();

::BuildingTable TableManager::BuildingTable;
::BuildingUpgradeTable TableManager::BuildingUpgradeTable;
::BuildingProductionTable TableManager::BuildingProductionTable;
::OrderTable TableManager::OrderTable;
::MapUpgradeTable TableManager::MapUpgradeTable;
::CharacterTable TableManager::CharacterTable;
::CharacterInfoTable TableManager::CharacterInfoTable;
::CharacterUpgradeTable TableManager::CharacterUpgradeTable;
::FestivalTable TableManager::FestivalTable;
::ResearchTable TableManager::ResearchTable;
::IAP_GemTable TableManager::IAP_GemTable;
::IAP_SongPackTable TableManager::IAP_SongPackTable;
::IAP_PlayerHeadTable TableManager::IAP_PlayerHeadTable;
::IAP_AdventureTable TableManager::IAP_AdventureTable;
::IAP_AdventureEquipageTable TableManager::IAP_AdventureEquipageTable;
::IAP_GiftPackTable TableManager::IAP_GiftPackTable;
::IAP_CharDataTable TableManager::IAP_CharDataTable;
::IAP_SongChartTable TableManager::IAP_SongChartTable;
::IAP_MapTable TableManager::IAP_MapTable;
::ItemTable TableManager::ItemTable;
::EtcItemTable TableManager::EtcItemTable;
::PropsTable TableManager::PropsTable;
::EquipageTable TableManager::EquipageTable;
::EquipageUpgradeTable TableManager::EquipageUpgradeTable;
::SearchPointTable TableManager::SearchPointTable;
::SkillTable TableManager::SkillTable;
::WorkDialogueTable TableManager::WorkDialogueTable;
::DialogueTable TableManager::DialogueTable;
::OptionEventTable TableManager::OptionEventTable;
::BuffTable TableManager::BuffTable;
::TutorialTable TableManager::TutorialTable;
::AchievementTable TableManager::AchievementTable;
::AchievementTypeTable TableManager::AchievementTypeTable;
::GameTaskTable TableManager::GameTaskTable;
::ActivityTaskTable TableManager::ActivityTaskTable;
::StoryRewardTable TableManager::StoryRewardTable;
::Social_LTable TableManager::Social_LTable;
::Social_ATable TableManager::Social_ATable;

bool TableManager::Init() {
    RegisterReset();
    if (isInit_) {
        return true;
    }
    const InitStep steps[] = {
        Step("BuildingTable", BuildingTable),
        Step("BuildingUpgradeTable", BuildingUpgradeTable),
        Step("BuildingProductionTable", BuildingProductionTable),
        Step("OrderTable", OrderTable),
        Step("MapUpgradeTable", MapUpgradeTable),
        Step("CharacterTable", CharacterTable),
        Step("CharacterInfoTable", CharacterInfoTable),
        Step("CharacterUpgradeTable", CharacterUpgradeTable),
        Step("FestivalTable", FestivalTable),
        Step("ResearchTable", ResearchTable),
        Step("IAP_GemTable", IAP_GemTable),
        Step("IAP_SongPackTable", IAP_SongPackTable),
        Step("IAP_PlayerHeadTable", IAP_PlayerHeadTable),
        Step("IAP_AdventureTable", IAP_AdventureTable),
        Step("IAP_AdventureEquipageTable", IAP_AdventureEquipageTable),
        Step("IAP_GiftPackTable", IAP_GiftPackTable),
        Step("IAP_CharDataTable", IAP_CharDataTable),
        Step("IAP_SongChartTable", IAP_SongChartTable),
        Step("IAP_MapTable", IAP_MapTable),
        Step("ItemTable", ItemTable),
        Step("EtcItemTable", EtcItemTable),
        Step("PropsTable", PropsTable),
        Step("EquipageTable", EquipageTable),
        Step("EquipageUpgradeTable", EquipageUpgradeTable),
        Step("SearchPointTable", SearchPointTable),
        Step("SkillTable", SkillTable),
        Step("WorkDialogueTable", WorkDialogueTable),
        Step("DialogueTable", DialogueTable),
        Step("OptionEventTable", OptionEventTable),
        Step("BuffTable", BuffTable),
        Step("TutorialTable", TutorialTable),
        Step("AchievementTable", AchievementTable),
        Step("AchievementTypeTable", AchievementTypeTable),
        Step("GameTaskTable", GameTaskTable),
        Step("StoryRewardTable", StoryRewardTable),
        Step("Social_LTable", Social_LTable),
        Step("Social_ATable", Social_ATable),
    };
    static_assert(std::size(steps) == InitTableCount);
    for (const auto& step : steps) {
        if (!step.init()) {
            engine::Log::Error(std::string("TableManager.Init stopped at ") + step.name);
            return false;
        }
    }
    // A new save is seeded, priced, named and grown from these: empty is as bad as missing.
    const RequiredTable required[] = {
        Required("ItemTable", ItemTable),
        Required("CharacterTable", CharacterTable),
        Required("CharacterInfoTable", CharacterInfoTable),
        Required("CharacterUpgradeTable", CharacterUpgradeTable),
        Required("MapUpgradeTable", MapUpgradeTable),
        Required("BuildingTable", BuildingTable),
        Required("BuildingUpgradeTable", BuildingUpgradeTable),
        Required("BuildingProductionTable", BuildingProductionTable),
    };
    for (const auto& table : required) {
        if (table.rows() == 0) {
            engine::Log::Error(std::string("TableManager.Init: ") + table.name +
                               " has no rows; the game cannot run without it");
            return false;
        }
    }
    if (!SheetHasRows<SongSheet>(SongSheetResourcePath) ||
        !SheetHasRows<LyricsSheet>(LyricsSheetResourcePath))
        return false;
    // The shop's rows are checked against the item, equipment and character tables loaded above.
    ShopRowCheck::DropUnsellableRows();
    isInit_ = true;
    return true;
}

void TableManager::Reset() {
    Empty(BuildingTable);
    Empty(BuildingUpgradeTable);
    Empty(BuildingProductionTable);
    Empty(OrderTable);
    Empty(MapUpgradeTable);
    Empty(CharacterTable);
    Empty(CharacterInfoTable);
    Empty(CharacterUpgradeTable);
    Empty(FestivalTable);
    Empty(ResearchTable);
    Empty(IAP_GemTable);
    Empty(IAP_SongPackTable);
    Empty(IAP_PlayerHeadTable);
    Empty(IAP_AdventureTable);
    Empty(IAP_AdventureEquipageTable);
    Empty(IAP_GiftPackTable);
    Empty(IAP_CharDataTable);
    Empty(IAP_SongChartTable);
    Empty(IAP_MapTable);
    Empty(ItemTable);
    Empty(EtcItemTable);
    Empty(PropsTable);
    Empty(EquipageTable);
    Empty(EquipageUpgradeTable);
    Empty(SearchPointTable);
    Empty(SkillTable);
    Empty(WorkDialogueTable);
    Empty(DialogueTable);
    Empty(OptionEventTable);
    Empty(BuffTable);
    Empty(TutorialTable);
    Empty(AchievementTable);
    Empty(AchievementTypeTable);
    Empty(GameTaskTable);
    ActivityTaskTable.Reset();
    Empty(StoryRewardTable);
    Empty(Social_LTable);
    Empty(Social_ATable);
    isInit_ = false;
}

void TableManager::RegisterReset() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::FrameHooks::AddResetHook([] { Reset(); });
    }
}
