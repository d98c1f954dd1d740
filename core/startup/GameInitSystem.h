#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "core/services/AuthResult.h"
#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// Everything that has to happen once before the title screen: the game-API choice, the screen
// adaptation, the data tables, the asset system, the one-time global initialisation, the ads,
// game services and analytics, the preload of the asset groups behind a progress bar, and the
// automatic sign-in with the fetch of the account's data. The first scene starts DataInitialize
// (not awaited) and RunPreload; the title scene watches IsFetching and IsFetchFinish.
class GameInitSystem {
public:
    // Why the start-up stopped short; the game is not entered then.
    enum class StartupFailure { None, Settings, Tables };

    using TextAction = std::function<void(const std::string&)>;
    using RateAction = std::function<void(float)>;
    // Asked when a preload group failed: true loads the group again, false leaves it unloaded.
    using PreloadFailedHandler = std::function<engine::Task<bool>(eBundle bundle, const std::string& error)>;

    static constexpr float InitialPreloadmax = 23.0f;
    // Preload steps the progress is divided by: 18 groups, so the last rate reported is 18/19.
    static constexpr float RunPreloadmax = 19.0f;
    static constexpr int PreloadGroupCount = 18;
    static constexpr const char* InitialPreloadFormat = "...";
    // Between the whole-save fetch and the song-record pull of a signed-in user.
    static constexpr double SongRecordPullDelayMilliseconds = 300.0;

    // Status text of the first scene's loading screen; set by RunPreload.
    static inline TextAction InfoUpdateAction;
    // Preload progress 0..1; set by RunPreload.
    static inline RateAction PreloadRateAction;
    // Sign-in status text; set and cleared by the title scene.
    static inline TextAction LoginUpdateAction;
    // Set by the loading screen to offer a retry; without it a failed group is logged and skipped.
    static inline PreloadFailedHandler PreloadFailedAction;
    static inline float Preloadmax = InitialPreloadmax;
    static inline float Preloadvalue = 0.0f;
    // One placeholder "{0}" for the group label once DataInitialize has set it.
    static inline std::string PreloadFormat = InitialPreloadFormat;

    // Set once the start-up account fetch has finished; never reset.
    static bool IsFetchFinish() { return isFetchFinish_; }
    // From the start of an automatic guest or e-mail sign-in until its fetch has finished.
    static bool IsFetching() { return isFetching_; }

    // What stopped the last start-up (known as soon as DataInitialize was called).
    static StartupFailure Failure() { return failure_; }
    static bool StartupFailed() { return failure_ != StartupFailure::None; }

    // The start-up sequence; only the asset system's initialisation is awaited inside it. When the
    // build settings or the data tables do not load, it stops after the asset system and the
    // string tables (what an error message needs): no sign-in, no save, nothing written.
    static engine::Task<void> DataInitialize();
    // Fire-and-forget: preloads the groups one after another, then calls `callback`.
    static void RunPreload(std::function<void()> callback, TextAction infoUpdateAction,
                           RateAction preloadRateAction);
    // One preload step: the group's assets, loaded and cached as T.
    template <typename T>
    static engine::Task<void> PreloadAsset(eBundle bundle);
    // A progress step labelled "Bundle_MainUI" that loads nothing.
    static engine::Task<void> PreloadBaseUI();
    // Fire-and-forget: the automatic sign-in by the stored platform.
    static void AutoLogin(bool isNetworkConnect);
    // Fire-and-forget: after an automatic sign-in, loads the layouts and fetches the account's data.
    static void LoginCallBack(const AuthResult& authResult);
    // The whole-save fetch of the start-up (a new request). A failure shows the failure strategy's
    // message; its repeat fetches again with the first request token, and giving up loads the user's
    // local save. The last fetch's result.
    static engine::Task<ServerAPIResult> FetchAccountData(std::string userID, bool showLoading);

    // The group order of the preload.
    static const std::array<eBundle, PreloadGroupCount>& PreloadGroups();
    // Every field back to its initial value (engine resets call it too).
    static void Reset();

private:
    static void EnsureResetHook();
    static engine::Task<void> PreloadAll(std::function<void()> callback);
    static engine::Task<void> PreloadGroup(eBundle bundle);
    static engine::Task<void> PreloadGroupWithRetry(eBundle bundle);
    static engine::Task<void> RunConnectivityCheck();
    static engine::Task<void> SignInAnonymously();
    static engine::Task<void> SignInByEmail();
    static engine::Task<void> FetchAfterSignIn();
    static engine::Task<void> LoadLocalSave(std::string userID);
    static void ShowLoginStatus(const std::string& text);
    static void ShowPreloadStatus(eBundle bundle);
    static void BeginPreloadStep();
    static engine::Task<void> EndPreloadStep();

    static inline bool isFetchFinish_ = false;
    static inline bool isFetching_ = false;
    static inline StartupFailure failure_ = StartupFailure::None;
};

template <typename T>
engine::Task<void> GameInitSystem::PreloadAsset(eBundle bundle) {
    BeginPreloadStep();
    engine::Task<std::vector<AssetLocation>> lookup = ResourceStation::GetResourceLocations(bundle);
    ShowPreloadStatus(bundle);
    std::vector<AssetLocation> locations = co_await std::move(lookup);
    engine::Task<void> load = ResourceStation::Preload<T>(bundle, std::move(locations));
    ShowPreloadStatus(bundle);
    co_await std::move(load);
    co_await EndPreloadStep();
}
