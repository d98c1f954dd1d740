/*
 * Runs the asynchronous start-up in two strands. DataInitialize checks settings and tables, starts
 * the asset system and the global data, then lets the connectivity check lead to a sign-in with a
 * fetch or to the local save. RunPreload loads the asset groups one after another and reports text
 * and progress through the stored actions. The strands share static state: failure_ stops the
 * start-up early, Preloadvalue counts steps, and isFetching_ and isFetchFinish_ tell others how
 * far the account fetch is. DataInitialize must come before RunPreload, since it sets up the
 * assets and the translated PreloadFormat.
 */
#include "core/startup/GameInitSystem.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/MaterialAsset.h"
#include "core/assets/TemplateAsset.h"
#include "core/assets/TextAsset.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/services/eLoginPlatform.h"
#include "core/settings/BaseSetting.h"
#include "core/startup/BRIMDataManager.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
class SpriteAtlas;
class Texture;
}  // namespace engine

namespace {

constexpr const char* PreloadFormatTail = "...  {0}";

// Replaces the first "{0}" only; a format without it comes back unchanged. "Loading...  {0}" with
// "Maps" gives "Loading...  Maps".
std::string FormatOne(const std::string& format, const std::string& argument) {
    std::string text = format;
    const size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, argument);
    return text;
}

// The type a preload group is loaded as, when it is made of pictures.
std::optional<AssetType> PictureTypeOf(eBundle bundle) {
    // Must agree with the switch in PreloadGroup: a group loaded there as something other than a
    // texture needs its own case here, or its files would be decoded ahead as textures.
    switch (bundle) {
        case eBundle::TextAsset:
        case eBundle::MapObject:
        case eBundle::Particle:
        case eBundle::Material:
            return std::nullopt;
        case eBundle::SpriteAtlas:
            return AssetType::SpriteAtlas;
        default:
            return AssetType::Texture;
    }
}

// On the desktop store the pictures of every picture group start decoding at once, group after
// group, on the worker threads: each group's step then finds its pictures made or on the way, and the
// workers do not wait for the steps before it.
void DecodePicturesAhead() {
    // Only the catalogue source can decode ahead. With another source, or when the asset system
    // did not start, the groups simply load in their own steps.
    auto* catalogue = dynamic_cast<CatalogueAssetSource*>(&ResourceStation::Source());
    if (catalogue == nullptr || !ResourceStation::IsInitialized())
        return;
    std::vector<std::pair<AssetType, AssetLocation>> pictures;
    for (eBundle bundle : GameInitSystem::PreloadGroups()) {
        const std::optional<AssetType> type = PictureTypeOf(bundle);
        if (!type)
            continue;
        for (AssetLocation& location : catalogue->LocationsWithLabel(BundleName(bundle)))
            pictures.emplace_back(*type, std::move(location));
    }
    // Not awaited: the group steps begin while the decoding is still going on.
    catalogue->DecodeAhead(std::move(pictures)).Forget();
}

}  // namespace

const std::array<eBundle, GameInitSystem::PreloadGroupCount>& GameInitSystem::PreloadGroups() {
    // The order here is the order of loading and also of decoding ahead. The array's size is fixed
    // by PreloadGroupCount, so the two change together.
    static const std::array<eBundle, PreloadGroupCount> groups = {
        eBundle::TextAsset,       eBundle::MapObject,     eBundle::Particle,          eBundle::SpriteAtlas,
        eBundle::AlbumAtlas,      eBundle::ArtistAtlas,   eBundle::BgAtlas,           eBundle::MapBg,
        eBundle::Character,       eBundle::CharacterHead, eBundle::Festival,          eBundle::SearchPointUI,
        eBundle::BuildingUIAtlas, eBundle::PlayerHead,    eBundle::DialogueShowImage, eBundle::EventPicture,
        eBundle::Tutorial,        eBundle::Material,
    };
    return groups;
}

engine::Task<void> GameInitSystem::DataInitialize() {
    EnsureResetHook();
    // Cleared on each call, so a failure of an earlier attempt does not block this one.
    failure_ = StartupFailure::None;
    const bool settingsFound = BaseSetting::AssetFound();
    if (!settingsFound) {
        failure_ = StartupFailure::Settings;
        engine::Log::Error("GameInitSystem: the build settings " + BaseSetting::AssetPath() +
                           " are missing or unreadable; the game cannot start");
    }
    CoreServices::GameApiChooser()->ChooseAPI(BaseSetting::Instance().UseServerAPI());
    CoreServices::DpiSystem()->SetDPI();
    // The tables are not tried without settings, so failure_ keeps the first cause, Settings,
    // instead of being overwritten by Tables.
    if (settingsFound && !CoreServices::TableManager()->Init()) {
        failure_ = StartupFailure::Tables;
        engine::Log::Error("GameInitSystem: the data tables did not load; the game cannot start");
    }
    // A failed start never reaches BRIMDataManager, which otherwise initialises the localisation,
    // so it is done here to have translations available all the same.
    if (StartupFailed() && !LocalizationManager::Initialized())
        LocalizationManager::Initialize();
    try {
        co_await ResourceStation::Init();
    } catch (const std::exception& error) {
        // Assets then load as nothing; everything else of the start-up can still run.
        engine::Log::Error(std::string("GameInitSystem: the asset system did not start: ") + error.what());
    }
    // Nothing that reads the tables, signs in or loads (and later writes) the save.
    if (StartupFailed())
        co_return;
    BRIMDataManager::DataInitialize();
    CoreServices::AdsManager()->Init();
    CoreServices::SocialManager()->Init();
    CoreServices::AnalyticsManager()->InitializeAsync();
    // Has to follow BRIMDataManager::DataInitialize, which loads the translations. The "{0}" stays
    // in the text until ShowPreloadStatus fills in a group's label.
    PreloadFormat =
        LocalizationManager::GetTranslation(LocalizationTable::Com, "Loading") + PreloadFormatTail;
    // Runs on by itself: this task can end before anyone is signed in or a save is loaded.
    RunConnectivityCheck().Forget();
}

// Stores the actions and restarts the count, then returns while the groups load. The callback runs
// after the last group, also when some groups failed and were given up.
void GameInitSystem::RunPreload(std::function<void()> callback, TextAction infoUpdateAction,
                                RateAction preloadRateAction) {
    EnsureResetHook();
    InfoUpdateAction = std::move(infoUpdateAction);
    PreloadRateAction = std::move(preloadRateAction);
    Preloadmax = RunPreloadmax;
    Preloadvalue = 0.0f;
    PreloadAll(std::move(callback)).Forget();
}

engine::Task<void> GameInitSystem::PreloadAll(std::function<void()> callback) {
    DecodePicturesAhead();
    // One group at a time; the next starts only when the one before has loaded or been given up.
    for (eBundle bundle : PreloadGroups())
        co_await PreloadGroupWithRetry(bundle);
    // An empty text clears the last group's status line.
    if (InfoUpdateAction)
        InfoUpdateAction("");
    if (callback)
        callback();
}

engine::Task<void> GameInitSystem::PreloadGroupWithRetry(eBundle bundle) {
    // Kept for retries. If the count was 5 and a failed try raised it to 6, it goes back to 5, so
    // the new try ends at 6 and not 7.
    const float valueBefore = Preloadvalue;
    while (true) {
        // Carries the message out of the handler, because C++ allows no co_await inside a catch
        // block and the question to the player is awaited below.
        std::string failure;
        try {
            co_await PreloadGroup(bundle);
            co_return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        engine::Log::Error("GameInitSystem: preload of " + std::string(BundleName(bundle)) +
                           " failed: " + failure);
        if (!PreloadFailedAction)
            co_return;  // the group's assets then load as nothing, as missing assets do
        // Stays false when the failure handler itself throws, so the group is given up rather than
        // tried forever.
        bool retry = false;
        try {
            retry = co_await PreloadFailedAction(bundle, failure);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("GameInitSystem: the preload failure handler failed: ") +
                               error.what());
        }
        if (!retry)
            co_return;
        engine::Log::Message("GameInitSystem: preload of " + std::string(BundleName(bundle)) + " again");
        // The step counts once however often it is tried; a frame passes before each new try.
        Preloadvalue = valueBefore;
        co_await engine::NextFrame();
    }
}

// Not a coroutine itself: it picks the asset type and passes on the task, so a load error surfaces
// where PreloadGroupWithRetry awaits it.
engine::Task<void> GameInitSystem::PreloadGroup(eBundle bundle) {
    switch (bundle) {
        case eBundle::TextAsset:
            return PreloadAsset<TextAsset>(bundle);
        case eBundle::MapObject:
        case eBundle::Particle:
            return PreloadAsset<TemplateAsset>(bundle);
        case eBundle::SpriteAtlas:
            return PreloadAsset<engine::SpriteAtlas>(bundle);
        case eBundle::Material:
            return PreloadAsset<MaterialAsset>(bundle);
        default:
            return PreloadAsset<engine::Texture>(bundle);
    }
}

// A step that loads nothing: it counts one, shows the main UI label, reports the rate and lets a
// frame pass.
engine::Task<void> GameInitSystem::PreloadBaseUI() {
    Preloadvalue += 1.0f;
    if (InfoUpdateAction)
        InfoUpdateAction(FormatOne(
            PreloadFormat, LocalizationManager::GetTranslation(LocalizationTable::UI, "Bundle_MainUI")));
    co_await EndPreloadStep();
}

void GameInitSystem::BeginPreloadStep() {
    Preloadvalue += 1.0f;
}

void GameInitSystem::ShowPreloadStatus(eBundle bundle) {
    if (!InfoUpdateAction)
        return;
    // The translation key is "Bundle_" plus the group's name, so a new preload group needs such an
    // entry in the UI table.
    const std::string label = LocalizationManager::GetTranslation(
        LocalizationTable::UI, "Bundle_" + std::string(BundleName(bundle)));
    InfoUpdateAction(FormatOne(PreloadFormat, label));
}

engine::Task<void> GameInitSystem::EndPreloadStep() {
    // The share of steps counted so far: a Preloadvalue of 5 with a Preloadmax of 20 reports 0.25.
    // The wait for a frame afterwards gives the screen a chance to show it.
    if (PreloadRateAction)
        PreloadRateAction(Preloadvalue / Preloadmax);
    co_await engine::NextFrame();
}

engine::Task<void> GameInitSystem::RunConnectivityCheck() {
    // The local pointer keeps the login manager alive until the check has ended.
    std::shared_ptr<ILoginManager> login = CoreServices::LoginManager();
    // Started into a variable first: GCC 12 destroys temporaries of a co_await expression twice.
    engine::Task<void> check =
        login->CheckInternetConnection([](bool isNetworkConnect) { AutoLogin(isNetworkConnect); });
    co_await std::move(check);
}

// Chooses where the save comes from. Guest and e-mail accounts sign in and fetch; no network, no
// account id or any other platform leads to the local save, and on those paths the fetch flags
// stay untouched.
void GameInitSystem::AutoLogin(bool isNetworkConnect) {
    EnsureResetHook();
    std::shared_ptr<ILocalSaveDataSystem> profile = CoreServices::LocalSaveDataSystem();
    const std::string accountId = profile->AccountID();
    if (!isNetworkConnect || accountId.empty()) {
        // Nothing is signed in or fetched: the stored save of this device is the live one.
        LoadLocalSave(accountId).Forget();
        return;
    }
    const eLoginPlatform platform = profile->LoginPlatform();
    engine::Log::Message("AutoLogin LoginPlatform " + std::string(LoginPlatformName(platform)));
    std::shared_ptr<ILoginManager> login = CoreServices::LoginManager();
    switch (platform) {
        case eLoginPlatform::Anonymously:
            ShowLoginStatus("遊客登入中");
            // Raised before the sign-in starts. Set afterwards, it could stay up for good if the
            // sign-in and fetch had already finished and lowered it.
            isFetching_ = true;
            SignInAnonymously().Forget();
            return;
        case eLoginPlatform::Email:
            ShowLoginStatus("信箱登入中");
            isFetching_ = true;
            SignInByEmail().Forget();
            return;
        case eLoginPlatform::FB:
            ShowLoginStatus("FB登入中");
            login->DoFBLogin({}, {});
            break;
        case eLoginPlatform::Apple:
            ShowLoginStatus("Apple登入中");
            login->DoAppleLogin({}, {});
            break;
        case eLoginPlatform::Google:
            ShowLoginStatus("Google登入中");
            login->DoGoogleLogin({}, {});
            break;
        case eLoginPlatform::NONE:
            break;
    }
    // These platforms sign nobody in and fetch nothing here.
    LoadLocalSave(accountId).Forget();
}

engine::Task<void> GameInitSystem::SignInAnonymously() {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    co_await api->AccountManager().LoginAccount_Anonymously(
        false, [](const AuthResult& authResult) { LoginCallBack(authResult); });
}

engine::Task<void> GameInitSystem::SignInByEmail() {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    std::shared_ptr<ILocalSaveDataSystem> profile = CoreServices::LocalSaveDataSystem();
    // Protected storage answers off the main thread.
    const std::string password = co_await profile->EmailPassword();
    co_await api->AccountManager().LoginAccount_Email(
        profile->Email(), password, false, [](const AuthResult& authResult) { LoginCallBack(authResult); });
}

// The result is not read. FetchAfterSignIn asks the account manager for the user instead, and that
// may be null.
void GameInitSystem::LoginCallBack(const AuthResult& /*authResult*/) {
    EnsureResetHook();
    FetchAfterSignIn().Forget();
}

// Loads the map data, then the account data, then the song records, each awaited before the next.
// Without a user the account fetch gets an empty id and the song records are skipped.
engine::Task<void> GameInitSystem::FetchAfterSignIn() {
    try {
        std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
        std::shared_ptr<IAuthUser> user = api->AccountManager().AuthUser();
        const std::string userId = user ? user->UserId() : std::string();

        ShowLoginStatus("地圖資料載入");
        std::shared_ptr<IMapDataSystem> maps = CoreServices::MapDataSystem();
        co_await maps->InitMapData();

        ShowLoginStatus("帳號資料同步中");
        engine::Task<ServerAPIResult> fetch = FetchAccountData(userId, false);
        co_await std::move(fetch);

        if (user) {
            co_await engine::Delay(SongRecordPullDelayMilliseconds);
            std::shared_ptr<ISongLibrary> songs = CoreServices::SongLibrary();
            engine::Task<void> pull =
                songs->PullSongLibRecord([](const std::string& text) { ShowLoginStatus(text); });
            co_await std::move(pull);
        }
    } catch (const std::exception& error) {
        // The title scene waits for the flags: they are set whatever happened.
        engine::Log::Error(std::string("GameInitSystem: the start-up fetch ended with an error: ") +
                           error.what());
    }
    isFetchFinish_ = true;
    isFetching_ = false;
    engine::Log::Message("Fetch Data Finish");
}

// Fetches until it succeeds or the player declines another try. The id is taken by value, so the
// coroutine owns it across every wait.
engine::Task<ServerAPIResult> GameInitSystem::FetchAccountData(std::string userID, bool showLoading) {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    engine::Task<ServerAPIResult> first = api->BaseManager().FetchAllData(userID, showLoading, false);
    ServerAPIResult fetched = co_await std::move(first);
    while (!fetched.IsSuccess) {
        // Turns the two callbacks of the error dialog into one awaited answer: true fetches again,
        // false leaves the loop. A new source is made for each failure, since each question needs
        // its own answer.
        engine::TaskCompletionSource<bool> choice;
        api->DoError(
            fetched.FailCode, fetched.FailMessage, [choice]() mutable { choice.SetResult(true); },
            [choice]() mutable { choice.SetResult(false); });
        engine::Task<bool> chosen = choice.Task();
        const bool repeat = co_await std::move(chosen);
        if (!repeat)
            break;
        engine::Task<ServerAPIResult> again = api->BaseManager().FetchAllData(userID, showLoading, true);
        fetched = co_await std::move(again);
    }
    if (!fetched.IsSuccess) {
        // The fetch left the save as it was, which at start-up is nothing loaded yet.
        engine::Log::Warning("GameInitSystem: the account fetch failed (" + std::to_string(fetched.FailCode) +
                             "); the local save is used");
        std::shared_ptr<ISaveDataSystem> save = CoreServices::SaveDataSystem();
        engine::Task<void> load = save->Load(userID);
        co_await std::move(load);
    }
    // Still the failed result when the local save was used, so a caller can tell the two outcomes
    // apart.
    co_return fetched;
}

// The id is a copy because AutoLogin does not wait for this task and its own string is gone once
// it returns. Errors are logged here for the same reason: no caller awaits them.
engine::Task<void> GameInitSystem::LoadLocalSave(std::string userID) {
    try {
        std::shared_ptr<ISaveDataSystem> save = CoreServices::SaveDataSystem();
        co_await save->Load(std::move(userID));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("GameInitSystem: the local save did not load: ") + error.what());
    }
}

void GameInitSystem::ShowLoginStatus(const std::string& text) {
    if (LoginUpdateAction)
        LoginUpdateAction(text);
}

// Drops the actions too, as they may refer to objects of the run that ended. Preloadmax returns to
// its initial value; RunPreload sets the one for a run.
void GameInitSystem::Reset() {
    InfoUpdateAction = nullptr;
    PreloadRateAction = nullptr;
    LoginUpdateAction = nullptr;
    PreloadFailedAction = nullptr;
    Preloadmax = InitialPreloadmax;
    Preloadvalue = 0.0f;
    PreloadFormat = InitialPreloadFormat;
    isFetchFinish_ = false;
    isFetching_ = false;
    failure_ = StartupFailure::None;
}

// Called at each entry point that changes the static state, yet the static initialiser adds the
// hook just once per process.
void GameInitSystem::EnsureResetHook() {
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { GameInitSystem::Reset(); });
        return true;
    }();
    (void)registered;
}
