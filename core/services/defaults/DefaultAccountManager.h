#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IAccountManager.h"

// Until the identity service exists: nobody is signed in and every sign-in fails.
class DefaultAccountManager : public IAccountManager {
public:
    static constexpr int NoIdentityServiceError = -1;

    std::shared_ptr<IAuthUser> AuthUser() const override { return nullptr; }
    engine::Task<void> LoginAccount_Anonymously(bool showLoading, AuthCallback callback) override;
    engine::Task<void> LoginAccount_Email(std::string email, std::string password, bool showLoading,
                                          AuthCallback callback) override;
};
