#include "app/GameSetup.h"

#include <cmath>
#include <limits>

#include "account/AccountSetup.h"
#include "anim/AnimSetup.h"
#include "app/IslandDevelopmentHook.h"
#include "core/assets/PlaceholderArt.h"
#include "core/localization/StringTables.h"
#include "core/settings/PreferenceSystem.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "data/credentials/CredentialStore.h"
#include "data/credentials/DesktopCredentialStore.h"
#include "data/remote/AnnouncementManager.h"
#include "data/remote/DesktopHttpClient.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/text/FloatText.h"
#include "island/base/IslandBaseSetup.h"
#include "island/map/MainGameScene.h"
#include "missions/MissionsSetup.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "net/NetSetup.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "rhythm/RhythmSetup.h"
#include "screens/building/BuildingScreensSetup.h"
#include "screens/building/island/IslandBuildingSetup.h"
#include "screens/character/CharacterScreensSetup.h"
#include "screens/hud/HudSetup.h"
#include "screens/hud/character/HudCharacterSetup.h"
#include "screens/hud/island/HudIslandSetup.h"
#include "screens/lobby/LobbySetup.h"
#include "screens/profile/ProfileSetup.h"
#include "screens/settings/SettingsSetup.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "screens/widgets/ScreenWidgetsSetup.h"
#include "shop/ShopSetup.h"
#include "songs/SongsSetup.h"
#include "songs/screens/ResultServices.h"
#include "songs/screens/SongScreensSetup.h"
#include "story/StorySetup.h"
#include "ui/UiSetup.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/screens/MainUIBase.h"
#include "ui/station/ShownLayoutCheck.h"
#include "ui/station/UIStation.h"
#include "widgets/WidgetsSetup.h"
#ifdef BRIM_DEVELOPMENT
#include "tools/dev/DevToolsSetup.h"
#endif

namespace {

// The settings screen's codes go to the reward-code slot the game-API chose.
class ChosenRewardCodes final : public IRewardCodes {
public:
    engine::Task<ServerAPIResult> UseRewardCode(std::string code, bool isRepeatApi) override {
        std::shared_ptr<IRewardCodeManager> codes = APIManager::GameAPI().RewardCodeManager;
        if (!codes)
            co_return ServerAPIResult::Fail(0, "RewardCodeManager is not available");
        co_return co_await codes->UseRewardCode(std::move(code), isRepeatApi);
    }
};

}  // namespace

namespace brim {

std::optional<std::string> GameSetup::Register(const AppOptions& options) {
    engine::Resources::SetRoot(options.contentDirectory);

    // Pointer events for every scene.
    engine::GameObject& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    engine::SceneManager::DontDestroyOnLoad(events);

    // The animation toolkit first: the core's persistent objects already carry its components.
    AnimSetup::Register();
    std::string firstScene = CoreSetup::Register();
    DataSetup::Register();
    // The sign-in password goes to the desktop keyring where a Secret Service answers, else to the
    // owner-only file. Headless runs (tests, CI) keep the file and never reach the user's keyring.
    if (!options.headless)
        CredentialStore::Install(std::make_shared<DesktopCredentialStore>());
    // Headless runs (tests, CI) stay offline.
    if (!options.headless)
        AnnouncementManager::SetHttpClient(std::make_shared<DesktopHttpClient>());
    UiSetup::Register();
    WidgetsSetup::Register();
    NetOptions net;
    if (!options.serverAddress.empty())
        net.serverAddress = options.serverAddress;
    NetSetup::Register(net);
    // Before the missions: they add the platform's screens over the account page's services.
    AccountOptions account;
    account.headless = options.headless;
    if (!options.developmentSettingsFile.empty())
        account.developmentSettingsFile = options.developmentSettingsFile;
    if (!options.connectivityUrl.empty())
        account.connectivityUrl = options.connectivityUrl;
    AccountSetup::Register(account);
    PlayerSetup::Register();
    IslandBaseSetup::Register();
    MainGameScene::Register();
    MissionsSetup::Register();
    StorySetup::Register();
    ScreenWidgetsSetup::Register();
    SettingsSetup::Register();
    LobbySetup::Register();
    ProfileSetup::Register();
    HudSetup::Register();
    // Before the rhythm set-up: the play state takes the song catalogue installed here.
    SongsSetup::Register();
    SongScreensSetup::Register();
    BuildingScreensSetup::Register();
    CharacterScreensSetup::Register();
    // The feature bar's crew and work buttons open the character screens.
    HudCharacterSetup::Register();
    // The settings screen redeems codes through the chosen reward-code manager.
    SettingsScreenServices::SetRewardCodes(std::make_shared<ChosenRewardCodes>());
    // The result screen judges a played challenge by the missions' set-up challenge.
    ResultServices::SetChallengeVerdict([] { return MusicChallengeDataLocalManager::CheckChallengeClear(); });
    // What the island scene opens: the heads-up screens, the building popups, the work screens.
    HudIslandSetup::Register();
    IslandBuildingSetup::Register();
    CharacterScreensSetup::RegisterIslandPorts();
    RhythmSetup::Register();
    ShopSetup::Register();
#ifdef BRIM_DEVELOPMENT
    DevToolsSetup::Register();
#endif
    return firstScene;
}

std::unique_ptr<engine::ui::UiRenderer> GameSetup::CreateUiRenderer() {
    engine::RenderDevice* device = engine::SceneRenderer::Device();
    if (device == nullptr)
        return nullptr;  // headless: nothing to draw into
    auto renderer = std::make_unique<engine::ui::UiRenderer>(*device);
    renderer->AttachAfterWorld();
    return renderer;
}

engine::ScriptProbes GameSetup::Probes() {
    engine::ScriptProbes probes;
    probes.screenShown = [](std::string_view screen) {
        UIStation* station = UIStation::ExistingInstance();
        MainUIBase* found = station != nullptr ? station->FindMainUI(screen) : nullptr;
        return found != nullptr && found->IsShow();
    };
    probes.popupShown = [](std::string_view popup) {
        UIStation* station = UIStation::ExistingInstance();
        PopupUIBase* found = station != nullptr ? station->FindPopup(popup) : nullptr;
        return found != nullptr && found->IsShow();
    };
    probes.preference = [](std::string_view key) -> std::optional<std::string> {
        engine::Preferences& store = PreferenceSystem::Store();
        if (!store.HasKey(key))
            return std::nullopt;
        // The stored type answers; the others give their defaults.
        const float number = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
        if (!std::isnan(number))
            return engine::FloatText::Format(number);
        const int whole = store.GetInt(key, std::numeric_limits<int>::min());
        if (whole != std::numeric_limits<int>::min())
            return std::to_string(whole);
        return store.GetString(key);
    };
    probes.contentFaults = [] {
        std::vector<std::string> faults;
        for (const std::string& key : StringTables::MissingKeys())
            faults.push_back("string key " + key);
        for (const std::string& picture : PlaceholderArt::Shown())
            faults.push_back("placeholder picture " + picture);
        return faults;
    };
    probes.layoutFaults = &ShownLayoutCheck::Faults;
    // Development builds give scripts the island hook: the entry without sign-in, preparations, questions.
    if (engine::DevelopmentBuild) {
        probes.development = &IslandDevelopmentHook::Run;
        probes.developmentHolds = &IslandDevelopmentHook::Holds;
    }
    return probes;
}

}  // namespace brim
