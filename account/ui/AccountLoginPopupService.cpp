/*
 * Opens the sign-in popup in a task of its own and hands it both callbacks; if the popup cannot be
 * opened, the cancel callback runs instead, so the caller still gets an answer.
 */
#include "account/ui/AccountLoginPopupService.h"

#include <exception>
#include <utility>

#include "account/ui/PopupUI_AccountLogin.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "ui/station/UIStation.h"

void AccountLoginPopupService::Show(AccountCallback accountCallback, std::function<void()> cancel) {
    Open(std::move(accountCallback), std::move(cancel)).Forget();
}

engine::Task<void> AccountLoginPopupService::Open(AccountCallback accountCallback,
                                                  std::function<void()> cancel) {
    PopupUI_AccountLogin* popup = nullptr;
    try {
        popup = co_await UIStation::Instance().CallPopup<PopupUI_AccountLogin>();
    } catch (const engine::TaskCancelled&) {
        // A cancelled open ends here and runs neither callback.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("AccountLoginPopup: the sign-in popup did not open: ") + error.what());
    }
    if (popup == nullptr) {
        // Nothing to sign in with: counts as dismissed.
        if (cancel)
            cancel();
        co_return;
    }
    // The callbacks are moved only now, because the branch above still needs cancel.
    popup->Show(std::move(accountCallback), std::move(cancel));
}
