/*
 * Runs the connection check as a routine and turns its result into the next phase. Offline players
 * and those with a stored account go straight to the lobby; the others get the sign-in popup, and
 * the phase stays NetCheck while it is open. The steps after the popup are static and work on the
 * title alone, so they do not depend on this state object. A shared flag separates a live check
 * from one whose phase has ended.
 */
#include "ui/flow/TitleState_NetCheck.h"

#include <exception>
#include <string>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "core/startup/GameInitSystem.h"
#include "engine/base/Log.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "ui/flow/GameTitle.h"
#include "ui/services/UiServices.h"

void TitleState_NetCheck::StateStart() {
    ::GameTitle& title = GameTitle();
    std::weak_ptr<bool> active = active_;
    // The flag is tested before this is touched: an expired weak pointer means the state is
    // destroyed, and a false value means StateEnd has run.
    auto callback = [this, active](bool isOnline) {
        const std::shared_ptr<bool> alive = active.lock();
        if (alive && *alive)
            NetCheckCallBack(isOnline);
    };
    std::shared_ptr<ILoginManager> login = CoreServices::LoginManager();
    engine::RoutineHandle handle = engine::Routines::Start(
        {title.Lifetime(), &title}, [login, callback]() { return login->CheckInternetConnection(callback); });
    // If the callback ran inside Start, StateEnd saw an empty subscription_ and could not stop
    // this routine, so the handle is stopped here. Reading active_ is still valid then because
    // TitleStateContext::SetState holds the starting state until it returns.
    if (*active_)
        subscription_ = handle;
    else
        handle.Stop();  // the check reported at once and the phase is already over
}

void TitleState_NetCheck::StateEnd() {
    *active_ = false;
    // The flag is already false here, so a result reported while the routine stops is dropped.
    if (!subscription_.Empty())
        subscription_.Stop();
    subscription_ = engine::RoutineHandle();
}

void TitleState_NetCheck::NetCheckCallBack(bool isOnline) {
    ::GameTitle& title = GameTitle();
    // Being offline does not block the player: the lobby follows without a sign-in.
    if (!isOnline) {
        title.SetState(eTitleState::MoveToLobby);
        return;
    }
    CheckLogin(title);
}

void TitleState_NetCheck::CheckLogin(::GameTitle& title) {
    if (!CoreServices::LocalSaveDataSystem()->AccountID().empty()) {
        // A stored account's data is fetched by the start-up sign-in.
        title.SetState(eTitleState::MoveToLobby);
        return;
    }
    // The popup's callbacks can run after the title is gone, so they hold an ObjRef and look the
    // title up on each call.
    engine::ObjRef<::GameTitle> self(title);
    auto accountCallback = [self](const AuthResult& authResult) {
        if (::GameTitle* owner = self.Get())
            engine::RunOwned(owner->Lifetime(), [owner, authResult]() {
                // The result is captured by copy and passed by value, so it outlives the popup's
                // callback.
                return SignedIn(*owner, authResult);
            }).Forget();
    };
    auto cancel = [self] {
        ::GameTitle* owner = self.Get();
        // Cancel counts only while the phase is still NetCheck. Once a sign-in has moved the title
        // to MoveToLobby, a late cancel cannot pull it back to Idle.
        if (owner != nullptr && owner->Context().GetState() == eTitleState::NetCheck)
            owner->SetState(eTitleState::Idle);
    };
    UiServices::AccountLoginPopup()->Show(std::move(accountCallback), std::move(cancel));
}

engine::Task<void> TitleState_NetCheck::SignedIn(::GameTitle& title, AuthResult authResult) {
    if (!authResult.IsSuccess)
        co_return;  // the popup stays open and reports the failure itself
    title.TextWaitInfoShow();
    // The failure is only noted in the handler, so that the wait text is closed in one place for
    // both outcomes before the phase changes.
    bool failed = false;
    try {
        co_await FetchSignedInData(title);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("GameTitle: loading the player's data failed: ") + error.what());
        failed = true;
    }
    title.TextWaitInfoClose();
    if (failed) {
        // Back to the tap, so the player can try again.
        UiServices::Messages()->PoorConnection({}).Forget();
        title.SetState(eTitleState::Idle);
        co_return;
    }
    title.SetState(eTitleState::MoveToLobby);
}

// Loads the data in sequence and updates the wait text before the slow steps. An exception from
// any step leaves this task and is handled in SignedIn. With a signed-in user the order is map
// data, account data, a 300 millisecond pause, then the song records; without one a single fetch
// of all data takes their place.
engine::Task<void> TitleState_NetCheck::FetchSignedInData(::GameTitle& title) {
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    std::shared_ptr<IAuthUser> user = api->AccountManager().AuthUser();
    if (user) {
        title.SetWaitInfo(LocalizationManager::GetTranslation(LocalizationTable::UI, "MapDataLoading"));
        std::shared_ptr<IMapDataSystem> maps = CoreServices::MapDataSystem();
        co_await maps->InitMapData();
        title.SetWaitInfo(LocalizationManager::GetTranslation(LocalizationTable::UI, "AccountDataLoading"));
        // Each task is started into a variable before it is awaited: GCC 12 destroys temporaries of
        // a co_await expression twice.
        engine::Task<ServerAPIResult> fetch = GameInitSystem::FetchAccountData(user->UserId(), true);
        co_await std::move(fetch);
        co_await engine::Delay(SongRecordPullDelayMilliseconds);
        std::shared_ptr<ISongLibrary> songs = CoreServices::SongLibrary();
        engine::ObjRef<::GameTitle> self(title);
        // The progress text goes through the ObjRef, so a report that arrives after the title is
        // destroyed is ignored.
        engine::Task<void> pull = songs->PullSongLibRecord([self](const std::string& text) {
            if (::GameTitle* owner = self.Get())
                owner->SetWaitInfo(text);
        });
        co_await std::move(pull);
        co_return;
    }
    title.SetWaitInfo(LocalizationManager::GetTranslation(LocalizationTable::UI, "AccountDataLoading"));
    engine::Task<ServerAPIResult> fetch = api->BaseManager().FetchAllData("", true, false);
    co_await std::move(fetch);
}
