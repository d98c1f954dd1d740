/*
 * Offers the sign-in popup through an interface: Show starts the private Open task and does not
 * wait for it.
 */
#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "ui/services/IAccountLoginPopup.h"

// The title's sign-in popup: PopupUI_AccountLogin.
class AccountLoginPopupService final : public IAccountLoginPopup {
public:
    void Show(AccountCallback accountCallback, std::function<void()> cancel) override;

private:
    static engine::Task<void> Open(AccountCallback accountCallback, std::function<void()> cancel);
};
