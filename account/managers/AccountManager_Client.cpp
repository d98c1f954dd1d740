#include "account/managers/AccountManager_Client.h"

#include <memory>

#include "account/identity/IdentityClient.h"
#include "account/identity/IdentityError.h"
#include "engine/base/Log.h"

engine::Task<ServerAPIResult> AccountManager_Client::DeleteAccount(bool /*isRepeatApi*/) {
    std::shared_ptr<IIdentityClient> client = IdentityClient::Instance();
    engine::Task<IdentityOutcome> deletion = client->DeleteCurrentUser();
    const IdentityOutcome outcome = co_await std::move(deletion);
    if (!outcome.Succeeded()) {
        const IdentityErrorInfo error =
            outcome.status == IdentityOutcome::Status::Cancelled
                ? IdentityErrorInfo{IdentityErrorCode::Cancelled, "The request was cancelled."}
                : IdentityErrorInfo::RootOf(outcome.error);
        engine::Log::Warning("AccountManager: DeleteAccount failed (" + std::to_string(error.code) +
                             "): " + error.message);
        co_return ServerAPIResult::Fail(error.code, error.message);
    }
    EndSession(*client);
    co_return ServerAPIResult::Success();
}
