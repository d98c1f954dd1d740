/*
 * Forwards the account page's requests to the registered picker, the player-profile manager and
 * the engine's clipboard, and stops the program for the two platform screens it does not provide.
 */
#include "account/page/DesktopAccountPageServices.h"

#include <utility>

#include "account/page/AccountPageServices.h"
#include "core/services/ServiceSlot.h"
#include "engine/base/Log.h"
#include "engine/core/Clipboard.h"
#include "ui/services/UiServices.h"

engine::Task<int> DesktopAccountPageServices::ChoosePlayerHead(int currentHeadId) {
    // The local copy keeps the callable alive until its task ends, even if another picker is
    // registered while the player chooses.
    AccountPageServices::PlayerHeadPicker picker = AccountPageServices::Picker();
    co_return co_await picker(currentHeadId);
}

engine::Task<ServerAPIResult> DesktopAccountPageServices::SetPlayerHead(int headId, bool isRepeatApi) {
    engine::Task<ServerAPIResult> set = UiServices::PlayerInfoManager()->SetPlayerHead(headId, isRepeatApi);
    co_return co_await std::move(set);
}

void DesktopAccountPageServices::ShowLeaderboardUI() {
    ServiceSlotBase::FailUnfilled("AccountPageServices.Current (ShowLeaderboardUI)");
}

void DesktopAccountPageServices::ShowAchievementsUI() {
    ServiceSlotBase::FailUnfilled("AccountPageServices.Current (ShowAchievementsUI)");
}

bool DesktopAccountPageServices::SetClipboardText(const std::string& text) {
    // The false return lets the caller tell the player that nothing was copied.
    if (!engine::Clipboard::SetText(text)) {
        engine::Log::Warning("AccountPage: the clipboard did not take the player id");
        return false;
    }
    engine::Log::Message("AccountPage: the player id is on the clipboard");
    return true;
}
