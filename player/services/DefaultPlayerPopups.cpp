/*
 * Carries out the popup calls without opening a window of its own: the level-up's close callback
 * runs inside the call, while errors and the lobby return are forwarded.
 */
#include "player/services/DefaultPlayerPopups.h"

#include <utility>

#include "core/services/defaults/DefaultServiceLog.h"
#include "engine/base/Log.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "ui/services/UiServices.h"

engine::Task<void> DefaultPlayerPopups::ShowMapLevelUp(int newLevel, Action hideCallBack) {
    LogDefaultService("PopupUI_MapLevelUp.Show " + std::to_string(newLevel));
    // Runs before the task completes, so a caller resuming from co_await finds its callback done.
    // Calling an empty std::function would throw.
    if (hideCallBack)
        hideCallBack();
    co_return;
}

void DefaultPlayerPopups::DoError(int failCode, const std::string& failMessage, Action repeat,
                                  Action continuation) {
    // The failure handlers of the server layer show their message (a repeat offer for a time-out).
    IAPIErrorStrategy::GetAPIErrorStrategy(failCode)->DoError(failCode, failMessage, std::move(repeat),
                                                              std::move(continuation));
}

void DefaultPlayerPopups::ForceBackToLobby() {
    UiServices::IslandExit()->ForceBackToLobby();
}
