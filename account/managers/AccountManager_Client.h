#pragma once

#include "account/managers/AccountManagerBase.h"

// The account slot in local mode.
class AccountManager_Client final : public AccountManagerBase {
public:
    AccountManager_Client() = default;

    // Deletes the identity account of the signed-in user; once that succeeded, ends the session and
    // wipes the device's stores. A failed identity deletion wipes nothing and fails with the service's
    // code and message. isRepeatApi is not used.
    engine::Task<ServerAPIResult> DeleteAccount(bool isRepeatApi) override;
};
