// Every executable's composition and what fills each of its service slots: the game's (brim, both modes
// of the game-API choice) and the map editor's. brim_chartconv and brim_exampleclient reach no service
// slot, so their compositions fill none. Every slot is named here with the class that fills it: the game's
// own class, or the desktop form of a hosted service named in DesktopForms with its reason, never another;
// a slot the composition leaves empty is one the executable never reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "core/services/CoreServices.h"
#include "core/services/DesktopForms.h"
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
    // A lambda's name holds the function it was written in, then a marker and a number, as in
    // brim::GameSetup::Register(...)::$_3. The number can shift when another lambda is added, so
    // the tables below could not name it reliably. A name without the marker is returned as it is.
    const std::string::size_type serial = by.find("::$_");
    if (serial == std::string::npos)
        return by;
    // Cuts at the argument list, or at the marker when there is none: find then gives npos, the
    // largest value, and min picks serial. The example above becomes brim::GameSetup::Register.
    std::string function = by.substr(0, std::min(by.find('('), serial));
    // An ABI tag stands between the name and the argument list, so it is still there after the
    // cut. F[abi:cxx11] loses everything from the opening bracket to the closing one and becomes
    // F.
    if (const std::string::size_type tag = function.find("[abi:"); tag != std::string::npos)
        function.erase(tag, function.find(']', tag) + 1 - tag);
    return "a lambda in " + function;
}

// What fills each slot of the executable: the class, or "" for a slot left empty.
SlotTable Slots() {
    // The map is keyed and sorted by slot name, so the order in which All lists the slots has no
    // effect on the comparison. Empty slots are kept as rows, which lets ExpectSlots tell an empty
    // slot from one that does not exist.
    SlotTable table;
    for (const ServiceSlotBase* slot : ServiceSlotBase::All())
        table[slot->Name()] = Readable(slot->FilledBy());
    return table;
}

// The slots filled by the desktop forms of hosted services that the executable composes (DesktopForms).
SlotTable FormSlots(std::initializer_list<std::string_view> services) {
    // The result has the same shape as the table from Slots, so the two can be compared row by
    // row. A service must be spelled exactly as in DesktopForms, and only the first entry found
    // for it is used.
    SlotTable table;
    for (const std::string_view service : services) {
        const auto& forms = DesktopForms::All();
        const auto form = std::find_if(forms.begin(), forms.end(), [service](const DesktopForm& entry) {
            return entry.service == service;
        });
        // Reports the unknown service and goes on, so a single run shows every wrong name. The
        // skipped service adds no row, so ExpectSlots may then also report its slot as one not
        // named here.
        if (form == forms.end()) {
            ADD_FAILURE() << "no desktop form of " << service;
            continue;
        }
        // A form can reach its slot through another class. The slot then holds that class, so its
        // name is the one expected; with through left empty the form itself is in the slot.
        table[std::string(form->slot)] = std::string(form->through.empty() ? form->form : form->through);
    }
    return table;
}

// Every slot of `actual` is in `own` (the game's own classes) or `forms` (desktop forms) with the same
// class, and the other way round. A class of the desktop forms fills only its own slot and is never named
// as the game's own.
void ExpectSlots(const char* executable, const SlotTable& own, const SlotTable& forms,
                 const SlotTable& actual) {
    // Merges both tables into one expectation. A slot in both is reported, since it would have two
    // owners; the form's class then wins so that the rest of the comparison can still run. The
    // checks in this function are all non-fatal, so one run lists every difference.
    SlotTable expected = own;
    for (const auto& [slot, by] : forms) {
        EXPECT_FALSE(own.contains(slot)) << executable << ": " << slot << " is named twice";
        expected[slot] = by;
    }
    // Catches a desktop form entered in the wrong table. The comparison below would pass it,
    // because the class in the slot would match the name given.
    for (const auto& [slot, by] : own)
        if (const DesktopForm* form = DesktopForms::Of(by))
            ADD_FAILURE() << executable << ": " << slot << " names the desktop form " << by << " of "
                          << form->service << " as the game's own";
    // Runs from the expectation to the program: each named slot must exist and hold the named
    // class. An expected empty string means the slot must exist and be empty.
    for (const auto& [slot, by] : expected) {
        const auto found = actual.find(slot);
        if (found == actual.end()) {
            ADD_FAILURE() << executable << ": no slot " << slot;
            continue;
        }
        EXPECT_EQ(found->second, by) << executable << ": " << slot;
    }
    // Runs the other way, for slots the program has and no table names. This is what makes a newly
    // added slot fail here until someone states what fills it.
    for (const auto& [slot, by] : actual) {
        if (!expected.contains(slot))
            ADD_FAILURE() << executable << ": the slot " << slot << " (" << by << ") is not named here";
        // Looks at the class instead of the slot: a desktop form found in a slot other than its
        // own is reported even when the tables name it there.
        if (const DesktopForm* form = DesktopForms::Of(by))
            EXPECT_EQ(form->slot, slot)
                << executable << ": " << slot << " holds " << by << ", the desktop form of " << form->service;
    }
}

// The game's slots filled by its own classes (brim reads every one).
const SlotTable GameSlots = {
    {"AccountPageServices.PlayerHeadPicker", "engine::Task<int> (*)(int)"},
    {"ApiMergeServices.ItemCountEvents", "PlayerItemCountEvents"},
    {"AssignCharacterScreens.Get", "PopupAssignCharacterScreens"},
    {"BuildingMapObjects.Get", "MapBuildingObjects"},
    {"CoreServices.DpiSystem", "(anonymous namespace)::DpiSystemService"},
    {"CoreServices.GameApiChooser", "APIManagerChooser"},
    {"CoreServices.LoadingPopup", "LoadingPopupService"},
    {"CoreServices.LocalSaveDataSystem", "LocalSaveDataService"},
    {"CoreServices.LoginManager", "LoginManagerService"},
    {"CoreServices.MapDataSystem", "MapDataService"},
    {"CoreServices.RemoteConfigSystem", "RemoteConfigService"},
    {"CoreServices.SaveDataSystem", "SaveDataSystemService"},
    {"CoreServices.SongLibrary", "SongLibrary"},
    {"CoreServices.SongLyricsLib", "SongLyricsLibService"},
    {"CoreServices.StoryPoints", "StoryPoints"},
    {"CoreServices.TableManager", "TableManagerService"},
    {"CoreServices.UiCamera", "(anonymous namespace)::UiCameraService"},
    {"DeveloperToolServices.IslandTests", "IslandBaseTests"},
    {"DeveloperToolServices.StoryTests", "StoryDialogueTests"},
    {"HudServices.Island", "IslandSceneHudIsland"},
    {"HudServices.Popups", "HudCharacterPopups"},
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
    {"PopupServices.Songs", "std::optional<RewardSongData> (*)(int)"},
    {"ProfileServices.DialogueManager", "DialogueManager_Client"},
    {"ProfileServices.DialoguePopup", "DialoguePopupService"},
    {"ProfileServices.SongUnlocks", "(anonymous namespace)::CatalogueUnlocks"},
    {"ProfileServices.TutorialPopup", "TutorialPopupService"},
    {"ResultServices.ChallengeVerdict", "a lambda in brim::GameSetup::Register"},
    {"ResultServices.WorkRules", "PlayedWorkRules"},
    {"SaveDataServices.ItemManager", "PlayerSaveItemManager"},
    {"SaveDataServices.MissionPointSystem", "TaskMissionBuilder"},
    {"SaveDataServices.ProfileMerge", "LocalSaveDataService"},
    {"SaveDataServices.SeedSource", "TableSaveSeedSource"},
    {"SaveDataServices.StaminaRule", "PlayerStaminaRule"},
    {"ScriptEase.Click1", "a lambda in AnimSetup::Register"},
    {"ScriptEase.Click2", "a lambda in AnimSetup::Register"},
    {"ScriptEase.Click3", "a lambda in AnimSetup::Register"},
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
// Has the same 22 slots as LocalGameApi, each with the _Server class in place of the _Client one.
// A new slot in the record needs a row in both tables.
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

// The map editor's slots filled by the game's own classes; it leaves the others empty (it opens no screen
// of the game, plays no song and sends nothing).
const SlotTable MapEditorFilledSlots = {
    {"CoreServices.DpiSystem", "(anonymous namespace)::DpiSystemService"},
    {"CoreServices.LoadingPopup", "LoadingPopupService"},
    {"CoreServices.LocalSaveDataSystem", "LocalSaveDataService"},
    {"CoreServices.MapDataSystem", "MapDataService"},
    {"CoreServices.RemoteConfigSystem", "RemoteConfigService"},
    {"CoreServices.SaveDataSystem", "SaveDataSystemService"},
    {"CoreServices.TableManager", "TableManagerService"},
    {"CoreServices.UiCamera", "(anonymous namespace)::UiCameraService"},
    {"ProfileServices.TutorialPopup", "TutorialPopupService"},
    {"SaveDataServices.ProfileMerge", "LocalSaveDataService"},
    {"SaveDataServices.SeedSource", "TableSaveSeedSource"},
    {"SaveDataServices.StaminaRule", "TableCharacterStaminaRule"},
    {"ScriptEase.Click1", "a lambda in AnimSetup::Register"},
    {"ScriptEase.Click2", "a lambda in AnimSetup::Register"},
    {"ScriptEase.Click3", "a lambda in AnimSetup::Register"},
    {"TableSyncManagers.TableSyncManager", "TableSyncManager_Client"},
    {"UiServices.Profile", "FlowProfileService"},
    {"UiServices.Tables", "FlowTablesService"},
};

// The hosted services whose desktop forms each executable composes.
SlotTable GameForms() {
    // These are nine services, against five for the map editor, which goes without identity, the
    // payment store and the two platform services. Being a function, it runs inside a test, so a
    // failure raised by FormSlots is charged to that test.
    return FormSlots({"identity", "network reachability", "remote configuration", "payment store",
                      "account page platform services", "platform game services", "analytics", "mobile ads",
                      "other ads"});
}
SlotTable MapEditorForms() {
    // Each of these also appears in GameForms, so a service renamed in DesktopForms has to be
    // renamed in both lists.
    return FormSlots(
        {"network reachability", "remote configuration", "analytics", "mobile ads", "other ads"});
}

// The 22 slots of the game-API record after the choice.
SlotTable GameApiSlots() {
    // Holds the record as it stands at this call. The function must be called again after each
    // ChooseAPI to see the new choice.
    const GameAPI api = APIManager::GameAPI();
    SlotTable table;
    // The lambda is generic because each member of the record has its own type. typeid of the
    // object behind the pointer gives the class really held, such as WorkManager_Client, and not
    // the interface it is held through. The null test comes first, and an empty member gives an
    // empty string like an empty service slot.
    auto add = [&table](const char* slot, const auto& held) {
        table[std::string("GameAPI.") + slot] = held ? ServiceSlotBase::TypeName(typeid(*held)) : "";
    };
// Uses one word both as text and as member name, so the two cannot drift apart:
// API_SLOT(WorkManager) reads api.WorkManager and files it under GameAPI.WorkManager.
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
    // The list above is written by hand, and this ties it to the record's own count. A slot
    // counted there but not listed leaves the table short, and so does a slot listed twice, since
    // both entries land on one key.
    EXPECT_EQ(table.size(), static_cast<size_t>(GameAPI::SlotCount));
    return table;
}

// Prints rows in the form of the table initializers above, so a changed table can be copied from
// the output. It does so when BRIM_PRINT_SLOTS is set, whatever its value. The rows from Slots
// also include the desktop forms and the empty slots; a form copied into one of the game's own
// tables is rejected by ExpectSlots.
void Print(const char* title, const SlotTable& table) {
    if (std::getenv("BRIM_PRINT_SLOTS") == nullptr)
        return;
    std::printf("%s\n", title);
    for (const auto& [slot, by] : table)
        std::printf("        {\"%s\", \"%s\"},\n", slot.c_str(), by.c_str());
}

// Registers real compositions in a headless engine. The font, asset catalogue, data folder and
// endpoint are state shared by the whole process, so whatever SetUp or a test puts there is taken
// back in TearDown and the next test starts from the same point.
class RegistrationTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // A fixed-width font serves as the default, so text measured during registration does not
        // depend on a font file.
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine::AssetCatalogue::ResetMain();
        // Sends the data folder to a fresh directory under the test output, so registering the
        // save services neither reads nor changes a player's own data.
        engine::DataFolder::SetOverride(
            engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "registration"));
    }
    void TearDown() override {
        // Clears the endpoint that the game test sets. For the map editor test, which sets none,
        // this changes nothing.
        ServerEndpointSetting::SetOverride(std::nullopt);
        // The base fixture is taken down while the folder, catalogue and font are still in place,
        // so whatever it does on the way out still sees the test's folder. Undoing them earlier
        // would expose that work to the real one.
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    // Sets only what registration needs here, headless mode and the content directory; the other
    // options keep their defaults.
    static brim::AppOptions Options() {
        brim::AppOptions options;
        options.headless = true;
        options.contentDirectory = BRIM_CONTENT_DIR;
        return options;
    }
};

// Needs three stages in this order. Register fills the service slots, among them the
// GameApiChooser that the later stages call. The slots are compared before a choice is made, and
// then the game-API record is compared once for each mode.
TEST_F(RegistrationTest, TheGameFillsEverySlotWithTheClassNamedHere) {
    brim::GameSetup::Register(Options());
    // Printing comes before the comparison, so the rows appear with the failures they help to
    // mend.
    Print("game", Slots());
    ExpectSlots("brim", GameSlots, GameForms(), Slots());
    // Gives server mode an endpoint on this machine, so the choice does not depend on a configured
    // one. It has to be in place before ChooseAPI(true); TearDown removes it.
    ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 9, false});
    // The argument picks the mode: false fills the record with the _Client classes and true with
    // the _Server ones.
    CoreServices::GameApiChooser()->ChooseAPI(false);
    Print("local", GameApiSlots());
    ExpectSlots("brim (local mode)", LocalGameApi, {}, GameApiSlots());
    // Chooses again in the same process, so this also checks that a second choice replaces the
    // whole record: a single _Client class left behind would differ from the table.
    CoreServices::GameApiChooser()->ChooseAPI(true);
    Print("server", GameApiSlots());
    ExpectSlots("brim (server mode)", ServerGameApi, {}, GameApiSlots());
}

// Where both programs fill a slot with a class of the game, the tables agree but for
// SaveDataServices.StaminaRule, which holds TableCharacterStaminaRule here and PlayerStaminaRule
// in the game.
TEST_F(RegistrationTest, TheMapEditorFillsTheSlotsNamedHereAndLeavesTheOthersEmpty) {
    // The content root is set by hand before registering, as RegisterWithGame takes no options
    // that could carry the directory.
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    MapEditorSetup::RegisterWithGame();
    Print("mapeditor", Slots());
    const SlotTable forms = MapEditorForms();
    // Starts with every slot of the program expected empty and then enters the classes that the
    // editor does fill. A slot such as UiServices.Messages, which is in neither table, must
    // therefore be empty, and a class turning up there fails the test.
    SlotTable expected;
    // Slots of desktop forms are left out at this point, because ExpectSlots adds them from forms
    // and would report them as named twice.
    for (const auto& [slot, by] : Slots())
        if (!forms.contains(slot))
            expected[slot] = "";
    // Overwrites the empty expectation. A row whose slot does not exist in the program adds a new
    // key, which ExpectSlots then reports as a missing slot.
    for (const auto& [slot, by] : MapEditorFilledSlots)
        expected[slot] = by;
    ExpectSlots("brim_mapeditor", expected, forms, Slots());
}

}  // namespace
