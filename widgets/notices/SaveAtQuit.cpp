/*
 * Decides whether a quit may go ahead, by writing the save first and holding the quit back when
 * the write fails and the player can be asked. A single stage, shared by the guard and the
 * window's callback, carries the decision from one quit request to the next. A held quit returns
 * false and opens the window; the answer sets the stage and requests the quit again, which brings
 * control back to the guard.
 */
#include "widgets/notices/SaveAtQuit.h"

#include <cstring>
#include <string>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/storage/StoreHealth.h"
#include "ui/app/AppStateManager.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

enum class Stage { Playing, Asking, Leaving };

struct State {
    Stage stage = Stage::Playing;
    bool writing = false;
};

State& TheState() {
    static State state;
    static const bool registered = [] {
        // Added once, at the first use of the state; a reset puts the stage back to Playing, so an
        // earlier Leaving cannot let a later quit pass without a save.
        engine::FrameHooks::AddResetHook([] { state = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

bool StationReady() {
    const UIStation* station = UIStation::ExistingInstance();
    return station != nullptr && station->RectTransformPopupShow() != nullptr;
}

// The stage must change before the quit is requested. Choice 1 sets Playing, so the guard writes
// the save again; any other value sets Leaving, which the guard lets through without writing.
void Choose(int choice) {
    State& state = TheState();
    if (choice == 1) {
        engine::Log::Message("SaveAtQuit: the player tries again");
        state.stage = Stage::Playing;
    } else {
        engine::Log::Warning("SaveAtQuit: the player quits without this session's progress");
        state.stage = Stage::Leaving;
    }
    engine::Platform::Quit();
}

}  // namespace

bool SaveAtQuit::MayQuit() {
    State& state = TheState();
    if (state.stage == Stage::Leaving)
        return true;
    if (state.stage == Stage::Asking) {
        engine::Log::Warning(
            "SaveAtQuit: quit asked again while the player is asked; the game ends without "
            "this session's progress");
        state.stage = Stage::Leaving;
        return true;
    }
    // Before the lobby there is no player's save to write.
    AppStateManager* app = AppStateManager::ExistingInstance();
    if (app == nullptr)
        return true;
    // Raised only around the write, because SaveFailureNotice::Tell checks it and stays silent;
    // otherwise one failure would open two windows.
    state.writing = true;
    const bool written = app->SaveAtQuit();
    state.writing = false;
    const std::vector<engine::StoreHealth::Failure> failing = engine::StoreHealth::Failing();
    // The quit is held back only if the write reports failure and a store is listed as failing, so
    // front() below has an element to read.
    if (written || failing.empty()) {
        engine::Log::Message("SaveAtQuit: the save at quit is written");
        state.stage = Stage::Leaving;
        return true;
    }
    const engine::StoreHealth::Failure& failure = failing.front();
    // Without a popup root the question could not appear, and a held quit would wait for an answer
    // nobody can give.
    if (!StationReady()) {
        engine::Log::Warning("SaveAtQuit: the save at quit could not be written (" + failure.reason +
                             ") and nothing can show it; the game ends");
        state.stage = Stage::Leaving;
        return true;
    }
    engine::Log::Warning("SaveAtQuit: the save at quit could not be written (" + failure.reason +
                         "); the player is asked");
    // Set before the window is requested, so a quit arriving while it is still opening already
    // counts as a second request.
    state.stage = Stage::Asking;
    // An error number of 0 has no system text, so the store's own reason is shown instead.
    const std::string reason =
        failure.errorNumber != 0 ? std::string(std::strerror(failure.errorNumber)) : failure.reason;
    MessageManager::Error_SaveAtQuitFailed(failure.document.parent_path().string(), reason, &Choose).Forget();
    return false;
}

bool SaveAtQuit::Asking() {
    return TheState().stage == Stage::Asking;
}

bool SaveAtQuit::Writing() {
    return TheState().writing;
}
