/*
 * Runs the entry into the lobby as one task tied to the component's lifetime: data first, then the
 * background, then either the story step or the lobby screen with its music, and last the
 * story-clear report. Each step waits for the one before it, apart from the lobby screen, which
 * opens in a task of its own. Two static flags outlive the component and keep later entries of the
 * same run from repeating the story step and the report.
 */
#include "ui/flow/MainLobby.h"

#include <memory>
#include <string>
#include <utility>

#include "core/presentation/SceneBgObj.h"
#include "core/services/CoreServices.h"
#include "core/sound/ComBGMPlayer.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "ui/app/AppStateManager.h"
#include "ui/flow/ScreenOpener.h"
#include "ui/flow/VersionGate.h"
#include "ui/services/UiServices.h"

void MainLobby::Start() {
    // The hook goes in before any work, so an engine reset can clear the flags that Enter is about
    // to set.
    EnsureResetHook();
    engine::Log::Message(EnteredLine);
    engine::RunOwned(Lifetime(), [] { return Enter(); }).Forget();
}

engine::Task<void> MainLobby::Enter() {
    co_await LoadData();
    SceneBgObj::Instance().SwitchBgPicture(0, false);
    if (!StoryPlayed) {
        // Tasks are started into variables before they are awaited (GCC 12 destroys temporaries of
        // a co_await expression twice).
        std::shared_ptr<IFlowProfile> profile = UiServices::Profile();
        // The callback opens the lobby screen and ignores its argument; the awaited result only
        // decides the music and the flag below.
        engine::Task<bool> story = profile->MainProgressNextLobby([](bool) { ShowMainLobby(); });
        const bool played = co_await std::move(story);
        if (played) {
            // Set on a true result only: after a false one the next entry asks for the story step
            // again.
            StoryPlayed = true;
            ComBGMPlayer::Instance().LoadBGM(ComBGMPlayer::BGMType::Main);
        } else {
            ComBGMPlayer::Instance().SwitchBGM(ComBGMPlayer::BGMType::Main, true, true);
        }
    } else {
        ShowMainLobby();
        ComBGMPlayer::Instance().SwitchBGM(ComBGMPlayer::BGMType::Main, true, true);
    }
    if (!ReportStoryClear) {
        UiServices::LobbyServices()->ReportProgress_StoryClear();
        ReportStoryClear = true;
    }
}

engine::Task<void> MainLobby::LoadData() {
    // The save is written on pause and quit whoever plays, signed in or not.
    AppStateManager::Instance().Init();
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    // Without a signed-in user the server steps are skipped, but Enter still goes on to the
    // background and the lobby.
    if (!api->AccountManager().AuthUser())
        co_return;
    const ServerAPIResult refreshed = co_await api->BaseManager().DailyRefresh(false, false);
    // A failed refresh does not end the loading. The message is awaited, so the purchases and the
    // services below start once its task has completed.
    if (!refreshed.IsSuccess) {
        engine::Log::Error(std::to_string(refreshed.FailCode));
        engine::Log::Error(refreshed.FailMessage);
        std::shared_ptr<IMessageCatalogue> messages = UiServices::Messages();
        engine::Task<void> shown = messages->CallFailed(refreshed.FailCode, {});
        co_await std::move(shown);
    }
    // Purchases the server has not confirmed yet go again; a failure waits for the next entry.
    if (IIAPManager* shop = api->IAPManager()) {
        engine::Task<ServerAPIResult> resent = shop->CheckLocalIAPData();
        const ServerAPIResult result = co_await std::move(resent);
        if (!result.IsSuccess)
            engine::Log::Warning("MainLobby: the pending purchases were not re-sent (" +
                                 std::to_string(result.FailCode) + ") " + result.FailMessage);
    }
    UiServices::Profile()->SyncActivityTaskTable();
    std::shared_ptr<ILobbyServices> services = UiServices::LobbyServices();
    services->CharacterStaminaInit();
    services->PlayerMissionInit();
}

void MainLobby::ShowMainLobby() {
    // The task is not tied to a component: it runs from a static callback and uses no instance
    // state.
    ShowLobbyScreen().Forget();
}

engine::Task<void> MainLobby::ShowLobbyScreen() {
    // The remote configuration may have changed since the title scene.
    if (!VersionGate::Passes()) {
        VersionGate::ShowUpdateMessage();
        co_return;
    }
    engine::Task<bool> opened = ScreenOpener::Open("MainLobby: lobby screen", LobbyScreen);
    co_await std::move(opened);
}

void MainLobby::Reset() {
    ReportStoryClear = false;
    StoryPlayed = false;
}

void MainLobby::EnsureResetHook() {
    // The initialiser of a function-local static runs once, so entering the lobby three times
    // still adds a single hook.
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { MainLobby::Reset(); });
        return true;
    }();
    (void)registered;
}
