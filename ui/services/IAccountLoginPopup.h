#pragma once

#include <functional>

#include "core/services/AuthResult.h"

// The sign-in popup (e-mail and password, guest, Apple).
// Implemented by account/ (PopupUI_AccountLogin), registered in UiServices at start-up.
class IAccountLoginPopup {
public:
    using AccountCallback = std::function<void(const AuthResult&)>;
    virtual ~IAccountLoginPopup() = default;
    // Opens the popup: every finished sign-in calls accountCallback (on success the popup hides
    // itself); dismissing it runs cancel and hides it.
    virtual void Show(AccountCallback accountCallback, std::function<void()> cancel) = 0;
};
