// Every executable's composition and what fills each of its service slots: the game's (brim, both modes
// of the game-API choice) and the map editor's. brim_chartconv and brim_exampleclient reach no service
// slot, so their compositions fill none. Every slot is named here with the class that fills it; none holds
// a stand-in, and a slot the composition leaves empty is one the executable never reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "core/services/CoreServices.h"
#include "core/services/ServiceSlot.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "net/api/APIManager.h"
#include "net/api/ServerEndpointSetting.h"
#include "tools/mapeditor/scene/MapEditorSetup.h"

namespace {

using SlotTable = std::map<std::string, std::string>;

// A lambda's class, as "a lambda in <function>" (its compiler name carries a serial number).
std::string Readable(const std::string& by) {
    const std::string::size_type serial = by.find("::$_");
    if (serial == std::string::npos)
        return by;
    std::string function = by.substr(0, std::min(by.find('('), serial));
    if (const std::string::size_type tag = function.find("[abi:"); tag != std::string::npos)
        function.erase(tag, function.find(']', tag) + 1 - tag);
    return "a lambda in " + function;
}

// What fills each slot of the executable: the class, or "" for a slot left empty.
SlotTable Slots() {
    SlotTable table;
    for (const ServiceSlotBase* slot : ServiceSlotBase::All())
        table[slot->Name()] = Readable(slot->FilledBy());
    return table;
}

// A class that only stands in for a service (and logs that it did).
bool IsStandIn(const std::string& by) {
    const std::string::size_type scope = by.rfind("::");
    const std::string name = scope == std::string::npos ? by : by.substr(scope + 2);
    return name.rfind("Default", 0) == 0 || by.find("Unavailable") != std::string::npos ||
           by.find("StandIn") != std::string::npos;
}

// Every slot of `actual` is in `expected` with the same class, and the other way round.
void ExpectSlots(const char* executable, const SlotTable& expected, const SlotTable& actual) {
    for (const auto& [slot, by] : expected) {
        const auto found = actual.find(slot);
        if (found == actual.end()) {
            ADD_FAILURE() << executable << ": no slot " << slot;
            continue;
        }
        EXPECT_EQ(found->second, by) << executable << ": " << slot;
    }
    for (const auto& [slot, by] : actual) {
        if (!expected.contains(slot))
            ADD_FAILURE() << executable << ": the slot " << slot << " (" << by << ") is not named here";
        EXPECT_FALSE(IsStandIn(by)) << executable << ": " << slot << " holds the stand-in " << by;
    }
}

// The game's slots, each filled (brim reads every one).
const SlotTable GameSlots = {
    {"AccountPageServices.Current", "MissionAccountPageServices"},
    {"AccountPageServices.PlayerHeadPicker", "engine::Task<int> (*)(int)"},
    {"ApiMergeServices.ItemCountEvents", "PlayerItemCountEvents"},
    {"AssignCharacterScreens.Get", "PopupAssignCharacterScreens"},
    {"BuildingMapObjects.Get", "MapBuildingObjects"},
    {"CoreServices.AdsManager", "(anonymous namespace)::AdsManagerService"},
    {"CoreServices.AnalyticsManager", "(anonymous namespace)::AnalyticsManagerService"},
    {"CoreServices.DpiSystem", "(anonymous namespace)::DpiSystemService"},
    {"CoreServices.GameApiChooser", "APIManagerChooser"},
    {"CoreServices.LoadingPopup", "LoadingPopupService"},
    {"CoreServices.LocalSaveDataSystem", "LocalSaveDataService"},
    {"CoreServices.LoginManager", "LoginManagerService"},
    {"CoreServices.MapDataSystem", "MapDataService"},
    {"CoreServices.RemoteConfigSystem", "RemoteConfigService"},
    {"CoreServices.SaveDataSystem", "SaveDataSystemService"},
    {"CoreServices.SocialManager", "SocialManager"},
    {"CoreServices.SongLibrary", "SongLibrary"},
    {"CoreServices.SongLyricsLib", "SongLyricsLibService"},
    {"CoreServices.StoryPoints", "StoryPoints"},
    {"CoreServices.TableManager", "TableManagerService"},
    {"CoreServices.UiCamera", "(anonymous namespace)::UiCameraService"},
    {"DeveloperToolServices.IslandTests", "IslandBaseTests"},
    {"DeveloperToolServices.StoryTests", "StoryDialogueTests"},
    {"HudServices.Island", "IslandSceneHudIsland"},
    {"HudServices.Popups", "HudCharacterPopups"},
    {"IdentityClient.Instance", "LocalIdentityService"},
    {"IslandBaseServices.Hooks", "MissionIslandBaseHooks"},
    {"IslandMapPorts.BuildingScreens", "IslandBuildingScreens"},
    {"IslandMapPorts.Hud", "IslandHudPort"},
    {"IslandMapPorts.Story", "IslandStoryPort"},
    {"IslandMapPorts.WorkScreens", "CharacterWorkScreens"},
    {"LobbyScreenServices.DailyMusicCoin", "(anonymous namespace)::PlayerDailyMusicCoin"},
    {"LobbyScreenServices.IslandBase", "(anonymous namespace)::GameApiIslandBase"},
    {"LobbyScreenServices.MapManager", "(anonymous namespace)::PlayerMapManager"},
    {"MissionRewardPopup.Presenter", "WidgetRewardPresenter"},
    {"PlayerServices.Island", "IslandRules"},
    {"PlayerServices.Missions", "MissionRules"},
    {"PlayerServices.Popups", "PlayerPopupsWithLevelUp"},
    {"PlayerServices.WorkFamilies", "MissionWorkFamilyOperations"},
    {"PopupServices.Rules", "IslandPopupRules"},
    {"ProfileServices.DialogueManager", "DialogueManager_Client"},
    {"ProfileServices.DialoguePopup", "DialoguePopupService"},
    {"ProfileServices.MessageManager", "(anonymous namespace)::ProfileMessages"},
    {"ProfileServices.Network", "DesktopNetworkReachability"},
    {"ProfileServices.SongUnlocks", "(anonymous namespace)::CatalogueUnlocks"},
    {"ProfileServices.TutorialPopup", "TutorialPopupService"},
    {"RemoteSyetem.Service", "LocalFileRemoteConfigService"},
    {"ResultServices.ChallengeVerdict", "a lambda in brim::GameSetup::Register"},
    {"ResultServices.WorkRules", "PlayedWorkRules"},
    {"SaveDataServices.ItemManager", "PlayerSaveItemManager"},
    {"SaveDataServices.MissionPointSystem", "TaskMissionBuilder"},
    {"SaveDataServices.ProfileMerge", "LocalSaveDataService"},
    {"SaveDataServices.SeedSource", "TableSaveSeedSource"},
    {"SaveDataServices.StaminaRule", "PlayerStaminaRule"},
    {"ScreenWidgetServices.Failures", "ApiFailureStrategies"},
    {"ScreenWidgetServices.IslandShop", "(anonymous namespace)::ShopIslandPurchase"},
    {"ScreenWidgetServices.ItemShortage", "(anonymous namespace)::WidgetItemShortage"},
    {"ScreenWidgetServices.LobbyScreens", "LobbyScreenOpeners"},
    {"ScreenWidgetServices.MusicCoinScore", "(anonymous namespace)::LastPlayCoins"},
    {"ScreenWidgetServices.SceneExits", "IslandSceneExits"},
    {"ScreenWidgetServices.SongRecords", "(anonymous namespace)::RecordsForWidgets"},
    {"SettingsScreenServices.DeveloperTool", "(anonymous namespace)::DeveloperToolPopup"},
    {"SettingsScreenServices.RewardCodes", "(anonymous namespace)::ChosenRewardCodes"},
    {"SettingsScreenServices.RhythmSettings", "RhythmPlaySettings"},
    {"ShopServices.PaymentStore", "DesktopPaymentStore"},
    {"SongLib.Ownership", "ProfileSongOwnership"},
    {"SongServices.GameApi", "a lambda in NetSetup::RegisterFactories"},
    {"SongServices.MissionReports", "SocialManager"},
    {"SongServices.UnlockPresentation", "SongUnlockPopups"},
    {"TableSyncManagers.TableSyncManager", "TableSyncManager_Client"},
    {"UiServices.AccountLoginPopup", "AccountLoginPopupService"},
    {"UiServices.IslandExit", "MainGameIslandExit"},
    {"UiServices.ItemCounts", "PlayerItemCounts"},
    {"UiServices.LobbyServices", "MissionLobbyServices"},
    {"UiServices.Messages", "MessagePopups"},
    {"UiServices.PlayerInfoManager", "PlayerInfoManager_Client"},
    {"UiServices.Profile", "FlowProfileService"},
    {"UiServices.Tables", "FlowTablesService"},
    {"WidgetServices.Equipment", "PlayerWidgetEquipment"},
    {"WidgetServices.Icons", "AtlasIcons"},
    {"WidgetServices.InfoPopups", "(anonymous namespace)::CharacterInfoPopups"},
    {"WidgetServices.Inventory", "PlayerWidgetInventory"},
};

// The game-API record after the choice of local mode, and of server mode.
const SlotTable LocalGameApi = {
    {"GameAPI.AccountManager", "AccountManager_Client"},
    {"GameAPI.AchievementManager", "AchievementManager_Client"},
    {"GameAPI.ActivityTaskManager", "ActivityTaskManager_Client"},
    {"GameAPI.AreaManager", "AreaManager_Client"},
    {"GameAPI.BaseManager", "BaseManager_Client"},
    {"GameAPI.BuildingMakeManager", "BuildingMakeManager_Client"},
    {"GameAPI.BuildingManager", "BuildingManager_Client"},
    {"GameAPI.BuildingStorageManager", "BuildingStorageManager_Client"},
    {"GameAPI.BuildingWorkPlaceManager", "BuildingWorkPlaceManager_Client"},
    {"GameAPI.CampfireQuestCreator", "CampfireQuestCreator_Client"},
    {"GameAPI.CharacterManager", "CharacterManager_Client"},
    {"GameAPI.DialogueManager", "DialogueManager_Client"},
    {"GameAPI.FestivalManager", "FestivalManager_Client"},
    {"GameAPI.GameTaskManager", "GameTaskManager_Client"},
    {"GameAPI.HuntAreaManager", "HuntAreaManager_Client"},
    {"GameAPI.IAPManager", "IAPManager_Client"},
    {"GameAPI.MissionPointManager", "MissionPointManager_Client"},
    {"GameAPI.PlayerInfoManager", "PlayerInfoManager_Client"},
    {"GameAPI.RewardCodeManager", "RewardCodeManager_Client"},
    {"GameAPI.SongLibRecordManager", "SongLibRecordManager_Client"},
    {"GameAPI.TableSyncManager", "TableSyncManager_Client"},
    {"GameAPI.WorkManager", "WorkManager_Client"},
};
const SlotTable ServerGameApi = {
    {"GameAPI.AccountManager", "AccountManager_Server"},
    {"GameAPI.AchievementManager", "AchievementManager_Server"},
    {"GameAPI.ActivityTaskManager", "ActivityTaskManager_Server"},
    {"GameAPI.AreaManager", "AreaManager_Server"},
    {"GameAPI.BaseManager", "BaseManager_Server"},
    {"GameAPI.BuildingMakeManager", "BuildingMakeManager_Server"},
    {"GameAPI.BuildingManager", "BuildingManager_Server"},
    {"GameAPI.BuildingStorageManager", "BuildingStorageManager_Server"},
    {"GameAPI.BuildingWorkPlaceManager", "BuildingWorkPlaceManager_Server"},
    {"GameAPI.CampfireQuestCreator", "CampfireQuestCreator_Server"},
    {"GameAPI.CharacterManager", "CharacterManager_Server"},
    {"GameAPI.DialogueManager", "DialogueManager_Server"},
    {"GameAPI.FestivalManager", "FestivalManager_Server"},
    {"GameAPI.GameTaskManager", "GameTaskManager_Server"},
    {"GameAPI.HuntAreaManager", "HuntAreaManager_Server"},
    {"GameAPI.IAPManager", "IAPManager_Server"},
    {"GameAPI.MissionPointManager", "MissionPointManager_Server"},
    {"GameAPI.PlayerInfoManager", "PlayerInfoManager_Server"},
    {"GameAPI.RewardCodeManager", "RewardCodeManager_Server"},
    {"GameAPI.SongLibRecordManager", "SongLibRecordManager_Server"},
    {"GameAPI.TableSyncManager", "TableSyncManager_Server"},
    {"GameAPI.WorkManager", "WorkManager_Server"},
};

// The map editor's filled slots; it leaves the others empty (it opens no screen of the game, plays no
// song and sends nothing).
const SlotTable MapEditorFilledSlots = {
    {"CoreServices.AdsManager", "(anonymous namespace)::AdsManagerService"},
    {"CoreServices.AnalyticsManager", "(anonymous namespace)::AnalyticsManagerService"},
    {"CoreServices.DpiSystem", "(anonymous namespace)::DpiSystemService"},
    {"CoreServices.LoadingPopup", "LoadingPopupService"},
    {"CoreServices.LocalSaveDataSystem", "LocalSaveDataService"},
    {"CoreServices.MapDataSystem", "MapDataService"},
    {"CoreServices.RemoteConfigSystem", "RemoteConfigService"},
    {"CoreServices.SaveDataSystem", "SaveDataSystemService"},
    {"CoreServices.TableManager", "TableManagerService"},
    {"CoreServices.UiCamera", "(anonymous namespace)::UiCameraService"},
    {"ProfileServices.Network", "DesktopNetworkReachability"},
    {"ProfileServices.TutorialPopup", "TutorialPopupService"},
    {"RemoteSyetem.Service", "LocalFileRemoteConfigService"},
    {"SaveDataServices.ProfileMerge", "LocalSaveDataService"},
    {"SaveDataServices.SeedSource", "TableSaveSeedSource"},
    {"SaveDataServices.StaminaRule", "TableCharacterStaminaRule"},
    {"TableSyncManagers.TableSyncManager", "TableSyncManager_Client"},
    {"UiServices.Profile", "FlowProfileService"},
    {"UiServices.Tables", "FlowTablesService"},
};

// The 22 slots of the game-API record after the choice.
SlotTable GameApiSlots() {
    const GameAPI api = APIManager::GameAPI();
    SlotTable table;
    auto add = [&table](const char* slot, const auto& held) {
        table[std::string("GameAPI.") + slot] = held ? ServiceSlotBase::TypeName(typeid(*held)) : "";
    };
#define API_SLOT(slot) add(#slot, api.slot)
    API_SLOT(AccountManager);
    API_SLOT(BaseManager);
    API_SLOT(AreaManager);
    API_SLOT(BuildingManager);
    API_SLOT(BuildingMakeManager);
    API_SLOT(BuildingStorageManager);
    API_SLOT(BuildingWorkPlaceManager);
    API_SLOT(CampfireQuestCreator);
    API_SLOT(CharacterManager);
    API_SLOT(FestivalManager);
    API_SLOT(HuntAreaManager);
    API_SLOT(MissionPointManager);
    API_SLOT(PlayerInfoManager);
    API_SLOT(GameTaskManager);
    API_SLOT(ActivityTaskManager);
    API_SLOT(IAPManager);
    API_SLOT(DialogueManager);
    API_SLOT(WorkManager);
    API_SLOT(RewardCodeManager);
    API_SLOT(AchievementManager);
    API_SLOT(SongLibRecordManager);
    API_SLOT(TableSyncManager);
#undef API_SLOT
    EXPECT_EQ(table.size(), static_cast<size_t>(GameAPI::SlotCount));
    return table;
}

void Print(const char* title, const SlotTable& table) {
    if (std::getenv("BRIM_PRINT_SLOTS") == nullptr)
        return;
    std::printf("%s\n", title);
    for (const auto& [slot, by] : table)
        std::printf("        {\"%s\", \"%s\"},\n", slot.c_str(), by.c_str());
}

class RegistrationTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine::AssetCatalogue::ResetMain();
        engine::DataFolder::SetOverride(
            engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "registration"));
    }
    void TearDown() override {
        ServerEndpointSetting::SetOverride(std::nullopt);
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    static brim::AppOptions Options() {
        brim::AppOptions options;
        options.headless = true;
        options.contentDirectory = BRIM_CONTENT_DIR;
        return options;
    }
};

TEST_F(RegistrationTest, TheGameFillsEverySlotWithTheClassNamedHere) {
    brim::GameSetup::Register(Options());
    Print("game", Slots());
    ExpectSlots("brim", GameSlots, Slots());
    ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 9, false});
    CoreServices::GameApiChooser()->ChooseAPI(false);
    Print("local", GameApiSlots());
    ExpectSlots("brim (local mode)", LocalGameApi, GameApiSlots());
    CoreServices::GameApiChooser()->ChooseAPI(true);
    Print("server", GameApiSlots());
    ExpectSlots("brim (server mode)", ServerGameApi, GameApiSlots());
}

TEST_F(RegistrationTest, TheMapEditorFillsTheSlotsNamedHereAndLeavesTheOthersEmpty) {
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    MapEditorSetup::RegisterWithGame();
    Print("mapeditor", Slots());
    SlotTable expected;
    for (const auto& [slot, by] : Slots())
        expected[slot] = "";
    for (const auto& [slot, by] : MapEditorFilledSlots)
        expected[slot] = by;
    ExpectSlots("brim_mapeditor", expected, Slots());
}

}  // namespace
