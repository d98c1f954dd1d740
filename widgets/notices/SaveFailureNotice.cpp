/*
 * Turns the first reported store failure into one popup for the player. Install subscribes to the
 * failure event and also looks at failures already present; both ways lead to Tell, where a flag
 * lets only the first through. The popup itself runs as a detached task that waits for the UI.
 */
#include "widgets/notices/SaveFailureNotice.h"

#include <cstring>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/notices/SaveAtQuit.h"

namespace {

bool& ToldSlot() {
    static bool told = false;
    return told;
}

bool StationReady() {
    const UIStation* station = UIStation::ExistingInstance();
    return station != nullptr && station->RectTransformPopupShow() != nullptr;
}

// Failures can come before the first scene built the UI root: the message waits for it.
engine::Task<void> ShowWhenReady(std::string folder, std::string reason) {
    // The strings are taken by value, so they live on in the coroutine while it waits, after Tell
    // and its failure reference are gone.
    co_await engine::WaitUntil(&StationReady);
    co_await MessageManager::Error_SaveFailed(folder, reason);
}

}  // namespace

void SaveFailureNotice::Install() {
    static engine::ScopedConnection connection;
    // The connection is static, so it outlasts this call, and a repeated Install adds neither a
    // second handler nor a second reset hook.
    if (!connection.Connected()) {
        engine::FrameHooks::AddResetHook([] { ToldSlot() = false; });
        connection = engine::StoreHealth::FailedEvent().Connect(
            [](const engine::StoreHealth::Failure& failure) { Tell(failure); });
    }
    // The event only brings failures raised after connecting; earlier ones have to be read from
    // the list. If the handler already told one, Tell ignores this.
    const auto failing = engine::StoreHealth::Failing();
    if (!failing.empty())
        Tell(failing.front());
}

bool SaveFailureNotice::Told() {
    return ToldSlot();
}

void SaveFailureNotice::Tell(const engine::StoreHealth::Failure& failure) {
    // The quit's own window tells of a failure of the save at quit.
    if (ToldSlot() || SaveAtQuit::Writing())
        return;
    // Set before the popup is requested, not when it shows, so failures that come while the UI is
    // still missing do not queue more popups.
    ToldSlot() = true;
    const std::string reason =
        failure.errorNumber != 0 ? std::string(std::strerror(failure.errorNumber)) : failure.reason;
    engine::Log::Warning("SaveFailureNotice: progress cannot be saved (" + failure.reason +
                         "); the player is told");
    ShowWhenReady(failure.document.parent_path().string(), reason).Forget();
}
