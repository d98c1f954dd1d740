/*
 * Connects the profile screen and the avatar picker to the code that opens them, through two
 * coroutines handed over as plain functions. Register must run before either opener is used.
 */
#include "screens/profile/ProfileSetup.h"

#include <utility>

#include "account/page/AccountPageServices.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "screens/profile/MainUI_PlayerData.h"
#include "screens/profile/PopupUI_ChoosePlayerHead.h"
#include "screens/profile/ProfileTemplates.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/FullScreenOpeners.h"

namespace {

engine::Task<bool> OpenProfile(int page, FullScreenOpeners::Action closeAfter,
                               FullScreenOpeners::Action closeBefore) {
    MainUI_PlayerData* screen = co_await UIStation::Instance().CallMainUI<MainUI_PlayerData>();
    // A screen that is not hidden keeps the page and the closing actions it was opened with.
    if (screen == nullptr || !screen->IsHide())
        co_return false;
    screen->Show(page, std::move(closeAfter), std::move(closeBefore));
    co_return true;
}

// The picker opened at the current head; completes with the head it reports when it closes.
engine::Task<int> PickHead(int currentHeadId) {
    PopupUI_ChoosePlayerHead* popup = co_await UIStation::Instance().CallPopup<PopupUI_ChoosePlayerHead>();
    if (popup == nullptr)
        co_return currentHeadId;
    engine::TaskCompletionSource<int> chosen;
    // The callback outlives this statement, so it holds its own copy of chosen; that copy
    // completes the task awaited below.
    popup->Show(currentHeadId, [chosen](int head) mutable { chosen.SetResult(head); });
    co_return co_await chosen.Task();
}

}  // namespace

void ProfileSetup::Register() {
    ProfileTemplates::Register();
    FullScreenOpeners::SetProfile(&OpenProfile);
    AccountPageServices::SetPlayerHeadPicker(&PickHead);
}
