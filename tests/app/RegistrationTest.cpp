// The game's whole registration, as brim runs it at start-up, and what each slot of the game-API set and
// of the service registries holds afterwards: the real implementation for every built subsystem, the
// stand-in only where the owning subsystem is still to come. A subsystem that registers its real
// implementation takes its slots off WaitingSlots below.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "core/services/CoreServices.h"
#include "data/merge/services/ApiMergeServices.h"
#include "data/profile/services/ProfileServices.h"
#include "data/remote/RemoteSyetem.h"
#include "data/save/services/SaveDataServices.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "net/api/APIManager.h"
#include "net/api/ServerEndpointSetting.h"
#include "player/services/PlayerServices.h"
#include "screens/hud/services/HudServices.h"
#include "screens/lobby/services/LobbyScreenServices.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "screens/widgets/services/ScreenWidgetServices.h"
#include "songs/ISongOwnership.h"
#include "songs/SongLib.h"
#include "songs/SongServices.h"
#include "songs/screens/ResultServices.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/services/WidgetServices.h"

namespace {

// The slots whose real implementation comes with a later subsystem, and that subsystem. Each of them
// still holds its stand-in; a slot of any other subsystem holds its real one.
const std::map<std::string, std::string> WaitingSlots = {};

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    return text;
}

template <typename T>
std::string TypeOf(const T& held) {
    return Demangled(typeid(held));
}

template <typename T>
std::string TypeOf(const std::shared_ptr<T>& held) {
    return held ? Demangled(typeid(*held)) : std::string("(empty)");
}

struct Slot {
    std::string name;
    std::function<std::string()> held;
    // The registry's own default is the implementation (nothing above it replaces it).
    bool defaultServes = false;
};

// A registry's slot, named "<registry>.<getter>"; SERVED_BY_DEFAULT for one whose own default is the
// implementation on this platform.
// clang-format off
#define SLOT(registry, getter) {#registry "." #getter, [] { return TypeOf(registry::getter()); }}
#define SERVED_BY_DEFAULT(registry, getter) {#registry "." #getter, [] { return TypeOf(registry::getter()); }, true}
// clang-format on

// Every slot of the service registries.
std::vector<Slot> RegistrySlots() {
    return {
        SLOT(CoreServices, GameApiChooser),
        SLOT(CoreServices, LoginManager),
        SLOT(CoreServices, DpiSystem),
        SLOT(CoreServices, TableManager),
        SLOT(CoreServices, LocalSaveDataSystem),
        SLOT(CoreServices, SaveDataSystem),
        SLOT(CoreServices, SongLibrary),
        SLOT(CoreServices, SongLyricsLib),
        SLOT(CoreServices, MapDataSystem),
        SLOT(CoreServices, RemoteConfigSystem),
        SLOT(CoreServices, AdsManager),
        SLOT(CoreServices, AnalyticsManager),
        SLOT(CoreServices, SocialManager),
        SLOT(CoreServices, LoadingPopup),
        SLOT(CoreServices, UiCamera),
        SLOT(CoreServices, StoryPoints),
        SLOT(UiServices, Messages),
        SLOT(UiServices, AccountLoginPopup),
        SLOT(UiServices, PlayerInfoManager),
        SLOT(UiServices, ItemCounts),
        SLOT(UiServices, LobbyServices),
        SLOT(UiServices, IslandExit),
        SLOT(ProfileServices, DialogueManager),
        SLOT(ProfileServices, DialoguePopup),
        SLOT(ProfileServices, MessageManager),
        SLOT(ProfileServices, TutorialPopup),
        SLOT(ProfileServices, SongUnlocks),
        SERVED_BY_DEFAULT(ProfileServices, Network),      // the desktop has no reachability report
        SERVED_BY_DEFAULT(SaveDataServices, SeedSource),  // the data tables' seeds
        SLOT(SaveDataServices, ItemManager),
        SLOT(SaveDataServices, MissionPointSystem),
        SLOT(SaveDataServices, ProfileMerge),
        SLOT(SaveDataServices, StaminaRule),
        SLOT(ApiMergeServices, ItemCountEvents),
        SERVED_BY_DEFAULT(RemoteSyetem, Service),  // the desktop reads a local file
        SLOT(WidgetServices, Inventory),
        SLOT(WidgetServices, Equipment),
        SERVED_BY_DEFAULT(WidgetServices, Icons),  // the atlases
        SLOT(WidgetServices, InfoPopups),
        SLOT(PopupServices, Rules),
        SLOT(ScreenWidgetServices, SongRecords),
        SLOT(ScreenWidgetServices, MusicCoinScore),
        SLOT(ScreenWidgetServices, Failures),
        SLOT(SettingsScreenServices, RhythmSettings),
        SLOT(SettingsScreenServices, RewardCodes),
        SLOT(LobbyScreenServices, IslandBase),
        SLOT(LobbyScreenServices, MapManager),
        SLOT(LobbyScreenServices, IslandShop),
        SLOT(LobbyScreenServices, DailyMusicCoin),
        SLOT(LobbyScreenServices, ItemShortage),
        SLOT(LobbyScreenServices, SceneExits),
        SLOT(PlayerServices, Island),
        SLOT(PlayerServices, Missions),
        SLOT(PlayerServices, WorkFamilies),
        SLOT(PlayerServices, Popups),
        SLOT(SongServices, UnlockPresentation),
        SLOT(SongServices, MissionReports),
        SERVED_BY_DEFAULT(SongLib, Ownership),  // the profile's lists
        SLOT(ResultServices, WorkRules),
        SLOT(AccountPageServices, Current),
        SLOT(HudServices, Island),
        SLOT(HudServices, Popups),
    };
}
#undef SLOT
#undef SERVED_BY_DEFAULT

// The 22 slots of the game-API set in one mode.
std::vector<std::pair<std::string, std::string>> GameApiSlots(const std::string& mode) {
    const GameAPI api = APIManager::GameAPI();
#define API_SLOT(slot) \
    { #slot, TypeOf(api.slot) }
    const std::vector<std::pair<std::string, std::string>> slots = {
        API_SLOT(AccountManager),
        API_SLOT(BaseManager),
        API_SLOT(AreaManager),
        API_SLOT(BuildingManager),
        API_SLOT(BuildingMakeManager),
        API_SLOT(BuildingStorageManager),
        API_SLOT(BuildingWorkPlaceManager),
        API_SLOT(CampfireQuestCreator),
        API_SLOT(CharacterManager),
        API_SLOT(FestivalManager),
        API_SLOT(HuntAreaManager),
        API_SLOT(MissionPointManager),
        API_SLOT(PlayerInfoManager),
        API_SLOT(GameTaskManager),
        API_SLOT(ActivityTaskManager),
        API_SLOT(IAPManager),
        API_SLOT(DialogueManager),
        API_SLOT(WorkManager),
        API_SLOT(RewardCodeManager),
        API_SLOT(AchievementManager),
        API_SLOT(SongLibRecordManager),
        API_SLOT(TableSyncManager),
    };
#undef API_SLOT
    EXPECT_EQ(slots.size(), static_cast<size_t>(GameAPI::SlotCount));
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto& [slot, type] : slots)
        named.emplace_back("GameAPI." + slot + " (" + mode + " mode)", type);
    return named;
}

// What APIManager::ChooseAPI puts in a slot without a registered manager: nothing, or one of the
// managers that fail with "<slot> is not available" or stand in for a subsystem to come.
bool IsApiStandIn(const std::string& type) {
    const std::string::size_type scope = type.rfind("::", type.find('<'));
    const std::string name = scope == std::string::npos ? type : type.substr(scope + 2);
    return type == "(empty)" || type.find("Unavailable") != std::string::npos ||
           name.rfind("Default", 0) == 0;
}

// A slot waits in either mode when it is listed without a mode.
const std::string* WaitingFor(const std::string& slot) {
    auto found = WaitingSlots.find(slot);
    if (found == WaitingSlots.end())
        found = WaitingSlots.find(slot.substr(0, slot.find(" (")));
    return found != WaitingSlots.end() ? &found->second : nullptr;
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

TEST_F(RegistrationTest, EveryBuiltSubsystemHoldsItsRealImplementationAndOnlyTheListedSlotsWait) {
    std::map<std::string, std::string> defaults;
    for (const Slot& slot : RegistrySlots())
        defaults[slot.name] = slot.held();

    brim::GameSetup::Register(Options());
    std::set<std::string> seen;
    for (const Slot& slot : RegistrySlots()) {
        seen.insert(slot.name);
        const std::string held = slot.held();
        if (slot.defaultServes) {
            EXPECT_EQ(held, defaults[slot.name]) << slot.name << ": its default serves";
            continue;
        }
        const bool standIn = held == defaults[slot.name];
        if (const std::string* waiting = WaitingFor(slot.name))
            EXPECT_TRUE(standIn) << slot.name << " holds " << held << ": " << *waiting
                                 << " registers it now, take it off WaitingSlots";
        else
            EXPECT_FALSE(standIn) << slot.name << " still holds its stand-in " << held;
    }

    // The start-up's game-API choice, in each mode (server mode against a loopback address).
    ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 9, false});
    for (const bool server : {false, true}) {
        CoreServices::GameApiChooser()->ChooseAPI(server);
        for (const auto& [slot, held] : GameApiSlots(server ? "server" : "local")) {
            seen.insert(slot);
            if (const std::string* waiting = WaitingFor(slot))
                EXPECT_TRUE(IsApiStandIn(held)) << slot << " holds " << held << ": " << *waiting
                                                << " registers it now, take it off WaitingSlots";
            else
                EXPECT_FALSE(IsApiStandIn(held)) << slot << " still holds " << held;
        }
    }
    for (const auto& [slot, subsystem] : WaitingSlots) {
        const bool known = seen.count(slot) > 0 || seen.count(slot + " (local mode)") > 0;
        EXPECT_TRUE(known) << slot << " (" << subsystem << ") is not a slot";
    }
}

}  // namespace
