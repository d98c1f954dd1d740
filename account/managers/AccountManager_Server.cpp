/*
 * Deletes an account in two stages, the server's data first and the identity account second, so
 * that a refusal by the server leaves the identity account and the session alone. DeleteAccount
 * keeps the network-wait popup up across its awaits and hides it before returning each failure it
 * handles. Failures become a ServerAPIResult, while cancellation is thrown on. Once the server has
 * agreed, the result is Success even when the identity deletion reports a failure, and EndSession
 * closes the flow.
 */
#include "account/managers/AccountManager_Server.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "account/identity/IdentityClient.h"
#include "account/identity/IdentityError.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "net/api/APIManager.h"
#include "net/api/NetWaitPopup.h"

AccountManager_Server::AccountManager_Server(const std::string& serverUrl, int serverPort)
    : mGeneralClient(std::make_unique<Service::TavrinGeneralServiceClient>(serverUrl, serverPort)),
      mServiceClient(std::make_unique<Service::AccountServiceClient>(serverUrl, serverPort)) {}

AccountManager_Server::AccountManager_Server(
    std::unique_ptr<Service::TavrinGeneralServiceClient> generalClient,
    std::unique_ptr<Service::AccountServiceClient> serviceClient)
    : mGeneralClient(std::move(generalClient)), mServiceClient(std::move(serviceClient)) {}

engine::Task<ServerAPIResult> AccountManager_Server::DeleteAccount(bool isRepeatApi) {
    // The local copy shares ownership, so the user object outlives the waits below even if
    // authUser_ changes meanwhile.
    std::shared_ptr<IAuthUser> user = authUser_;
    const std::string userId = user ? user->UserId() : std::string();
    // The request key is made from the operation's name and the user id, so a repeat for the same
    // user asks with the same key.
    const std::string requestToken = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IAccountServiceApi/DeleteUser", userId));
    NetWaitPopup::Show();
    if (!user) {
        NetWaitPopup::Hide();
        co_return ServerAPIResult::Fail(0, "nobody is signed in");
    }
    std::string idToken;
    std::optional<std::string> tokenFailure;
    try {
        idToken = co_await user->GetIdToken(false);
    } catch (const engine::TaskCancelled&) {
        // Nothing below runs after a cancellation, so the popup has to be hidden here before it is
        // passed on.
        NetWaitPopup::Hide();
        throw;
    } catch (const std::exception& error) {
        tokenFailure = error.what();
    }
    if (tokenFailure) {
        NetWaitPopup::Hide();
        engine::Log::Warning("AccountManager: DeleteAccount has no identity token: " + *tokenFailure);
        co_return ServerAPIResult::Fail(0, *tokenFailure);
    }

    // The call wrapper's time-out and failure codes; the reply is not merged, so a success needs no
    // save records in it.
    wire::ResponseResult reply;
    std::optional<std::string> callFailure;
    try {
        engine::Task<wire::ResponseResult> call =
            mServiceClient->DeleteUser(userId, idToken, userId, requestToken);
        // An empty optional means the time ran out; TimedOut() then supplies the reply, so both
        // cases meet in the IsSuccess check below.
        std::optional<wire::ResponseResult> answered = co_await APIManager::WithinTimeOut(std::move(call));
        reply = answered ? std::move(*answered) : APIManager::TimedOut();
    } catch (const engine::TaskCancelled&) {
        NetWaitPopup::Hide();
        throw;
    } catch (const std::exception& error) {
        callFailure = error.what();
    }
    // An exception becomes a reply as well, which leaves one exit for a refusal, a time-out and a
    // transport failure.
    if (callFailure)
        reply = APIManager::FailureOf(std::runtime_error(*callFailure));
    if (!reply.IsSuccess) {
        NetWaitPopup::Hide();
        co_return ServerAPIResult::Fail(reply.FailCode, reply.FailMessage.value_or(std::string()));
    }

    // The server's data is gone: the identity account goes too (a failure there is only logged, the
    // player's data no longer exists).
    std::shared_ptr<IIdentityClient> client = IdentityClient::Instance();
    engine::Task<IdentityOutcome> deletion = client->DeleteCurrentUser();
    const IdentityOutcome outcome = co_await std::move(deletion);
    if (!outcome.Succeeded()) {
        const IdentityErrorInfo error = IdentityErrorInfo::RootOf(outcome.error);
        engine::Log::Error("AccountManager: the identity account was not deleted (" +
                           std::to_string(error.code) + "): " + error.message);
    }
    // Runs after a logged identity failure too; otherwise a session would remain for an account
    // whose data is gone.
    EndSession(*client);
    NetWaitPopup::Hide();
    co_return ServerAPIResult::Success();
}
