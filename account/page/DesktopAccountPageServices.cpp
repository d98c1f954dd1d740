#include "account/page/DesktopAccountPageServices.h"

#include <utility>

#include "account/page/AccountPageServices.h"
#include "core/services/ServiceSlot.h"
#include "core/services/ServiceSlots.h"
#include "engine/base/Log.h"
#include "ui/services/UiServices.h"

namespace {

struct Clipboard {
    std::string text;
};

std::string& ClipboardHeld() {
    return ResettableSlots<Clipboard>().text;
}

}  // namespace

engine::Task<int> DesktopAccountPageServices::ChoosePlayerHead(int currentHeadId) {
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

void DesktopAccountPageServices::SetClipboardText(const std::string& text) {
    ClipboardHeld() = text;
    engine::Log::Message("AccountPage: the player id is on the clipboard");
}

std::string DesktopAccountPageServices::ClipboardText() {
    return ClipboardHeld();
}
