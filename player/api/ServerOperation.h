#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"
#include "net/api/APIManager.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/merge/MergeOrNothing.h"

// The server path that the player families' server managers share: the network-wait popup, the
// signed-in user and a fresh identity token, one call of the service client through the call
// wrapper, and the merge of the reply. Every way out hides the popup: a failed reply gives its code
// and text, a time-out 408, a reply that does not merge ServerAPIResult::UnreadableReplyCode, and any
// error outside the call (nobody signed in, no identity token) code 0 with its text. The request token is
// drawn by the caller before (APIManager::RequestTokenFor), so a repeat sends the token of its first attempt.
class ServerOperation {
public:
    struct Identity {
        std::string userId;
        std::string idToken;
    };

    // The signed-in user and its identity token (not forcibly refreshed); throws when nobody is
    // signed in or no token can be had.
    static engine::Task<Identity> SignedIn();

    // Holds the network-wait popup up from its making until its end.
    class WaitPopup {
    public:
        WaitPopup();
        ~WaitPopup();
        WaitPopup(const WaitPopup&) = delete;
        WaitPopup& operator=(const WaitPopup&) = delete;
    };

    // call(client, userId, idToken, requestToken) -> Task<wire::ResponseResult>;
    // merge(reply) -> bool, false when the reply's records could not be merged (then nothing of the
    // reply stays merged). Merges and change events run before the popup is hidden.
    template <class Client, class Call, class Merge>
    static engine::Task<ServerAPIResult> Run(Client& client, std::string requestToken, Call call,
                                             Merge merge) {
        WaitPopup popup;
        std::optional<ServerAPIResult> failure;
        try {
            engine::Task<Identity> signedIn = SignedIn();
            const Identity identity = co_await std::move(signedIn);
            auto send = [&](Client& c) { return call(c, identity.userId, identity.idToken, requestToken); };
            engine::Task<wire::ResponseResult> handled = APIManager::ApiHandler(client, send);
            const wire::ResponseResult reply = co_await std::move(handled);
            if (!reply.IsSuccess)
                co_return ServerAPIResult::Fail(reply.FailCode, reply.FailMessage.value_or(std::string()));
            if (!MergeWhole(reply, merge))
                co_return ServerAPIResult::Fail(ServerAPIResult::UnreadableReplyCode,
                                                "the server's records could not be merged");
            co_return ServerAPIResult::Success();
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (const std::exception& error) {
            failure = ServerAPIResult::Fail(APIManager::FailCodeOf(error), error.what());
        }
        LogFailure(*failure);
        co_return std::move(*failure);
    }

    // The items of the reply: the island's and the account's, each raising its change event (the
    // account's alone when the reply holds no such island), and the profile's record of items met when
    // the reply carries it (a reply without it keeps the device's). False when the reply holds no state.
    static bool MergeItems(const wire::ResponseResult& reply, int mapID);

    // merge(reply), all or nothing: when it answers false (a record the call needs is missing) or
    // throws, the live save is put back as it was before it.
    template <class Merge>
    static bool MergeWhole(const wire::ResponseResult& reply, Merge& merge) {
        MergeOrNothing guard;
        if (!merge(reply))
            return false;
        guard.Keep();
        return true;
    }

private:
    static void LogFailure(const ServerAPIResult& failure);
};
