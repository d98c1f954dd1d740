#pragma once

#include "account/ui/AccountEmailFormPopup.h"

// Binds an e-mail address and password to the signed-in account, opened from the account page.
class PopupUI_AccountEmailBind : public AccountEmailFormPopup {
public:
    AuthCallback BindAccountCallBack;

protected:
    AuthCallback& ResultCallBack() override { return BindAccountCallBack; }
    engine::Task<void> Submit(std::string email, std::string password, AuthCallback callback) override;
};
