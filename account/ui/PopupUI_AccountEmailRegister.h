#pragma once

#include "account/ui/AccountEmailFormPopup.h"

// A new e-mail account, opened from the sign-in choice; the account is signed in at once.
class PopupUI_AccountEmailRegister : public AccountEmailFormPopup {
public:
    AuthCallback RegisterCallBack;

protected:
    AuthCallback& ResultCallBack() override { return RegisterCallBack; }
    engine::Task<void> Submit(std::string email, std::string password, AuthCallback callback) override;
};
