/*
 * Opens the loading page through an asynchronous call and closes it directly, with a shared flag
 * joining the two.
 */
#include "ui/popups/LoadingPopupService.h"

#include <utility>

#include "ui/popups/PopupUI_Loading.h"
#include "ui/station/UIStation.h"

void LoadingPopupService::Show() {
    state_->wanted = true;
    Open(state_).Forget();
}

// Closing a page that was never created closes nothing.
void LoadingPopupService::Hide() {
    state_->wanted = false;
    auto* popup = UIStation::Instance().FindPopup<PopupUI_Loading>();
    if (popup != nullptr && !popup->IsHide())
        popup->Hide();
}

// The task holds its own reference to the state, which therefore stays valid even if the service
// is destroyed during the wait.
engine::Task<void> LoadingPopupService::Open(std::shared_ptr<State> state) {
    PopupUI_Loading* popup = co_await UIStation::Instance().CallPopup<PopupUI_Loading>();
    if (state->wanted)
        popup->Show();
}
