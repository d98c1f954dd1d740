#pragma once

#include <memory>
#include <string>

#include "account/managers/AccountManagerBase.h"
#include "net/services/AccountServiceClient.h"
#include "net/services/TavrinGeneralServiceClient.h"

// The account slot in server mode: the same operations as in local mode, and a deletion that the
// game server carries out first.
class AccountManager_Server final : public AccountManagerBase {
public:
    AccountManager_Server(const std::string& serverUrl, int serverPort);
    // Tests: the clients on channels of their own.
    AccountManager_Server(std::unique_ptr<Service::TavrinGeneralServiceClient> generalClient,
                          std::unique_ptr<Service::AccountServiceClient> serviceClient);

    // The request token (new unless isRepeatApi), the network-wait popup, the signed-in user's id and a
    // current identity token, then the server's DeleteUser under the call wrapper's time-out (408 "Server
    // Timeout", a transport failure code 0 with its text). On the
    // server's success: the identity account is deleted, the session ends and the device's stores are
    // wiped. Otherwise nothing is wiped and the reply's (or the wrapper's) code and message come back.
    engine::Task<ServerAPIResult> DeleteAccount(bool isRepeatApi) override;

private:
    std::unique_ptr<Service::TavrinGeneralServiceClient> mGeneralClient;
    std::unique_ptr<Service::AccountServiceClient> mServiceClient;
};
