#pragma once

#include <memory>
#include <string>

#include "core/services/IAccountManager.h"
#include "net/dev/DevelopmentIdentity.h"

// Server mode's account slot while sign-in is not built: a guest sign-in signs the development
// identity in (its user id and development token), stores the account id and the guest platform in
// the device-local profile and saves it, as a guest sign-in does. E-mail sign-in is not available.
class DevelopmentAccountManager : public IAccountManager {
public:
    static constexpr int NotAvailableError = -1;

    explicit DevelopmentAccountManager(DevelopmentIdentity identity);

    std::shared_ptr<IAuthUser> AuthUser() const override { return user_; }
    engine::Task<void> LoginAccount_Anonymously(bool showLoading, AuthCallback callback) override;
    engine::Task<void> LoginAccount_Email(std::string email, std::string password, bool showLoading,
                                          AuthCallback callback) override;

private:
    DevelopmentIdentity identity_;
    std::shared_ptr<IAuthUser> user_;
};
