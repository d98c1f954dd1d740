#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gameapi/GameAPI.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCombinators.h"
#include "net/api/GameApiFactories.h"
#include "net/rpc/RequestBody.h"
#include "net/rpc/RpcError.h"
#include "net/wire/EnvelopeRecords.h"

// The one meeting point between the screens and the game rules: the GameAPI record chosen once at
// start-up, the game server's endpoint, the request tokens, and the call wrapper with its time-out.
// Main thread only.
class APIManager {
public:
    static constexpr int TimeoutCode = 408;
    static constexpr const char* TimeoutMessage = "Server Timeout";
    // What the time-out setting is taken as when it is not a positive number of seconds, and its cap.
    static constexpr double DefaultTimeOutSeconds = 10.0;
    static constexpr double MaximumTimeOutSeconds = 600.0;

    // A copy of the record; every slot empty until ChooseAPI ran.
    static ::GameAPI GameAPI();
    // Fills every slot once, in slot order, from its factory: with useServerAPI each slot's server
    // manager for ServerUrl and ServerPort (after the log line "Server: " and the path's name), otherwise
    // its device manager. A slot without a factory for the mode stops the program with its name
    // ("GameAPI.<slot> (server mode)"). The table-sync, player-info and dialogue slots are handed to the
    // places that reach them today (TableSyncManagers, UiServices, ProfileServices).
    static void ChooseAPI(bool useServerAPI);
    // Where subsystems register their slots' managers before ChooseAPI.
    static GameApiFactories& Factories();

    // The chosen endpoint's base address ("https://host"; "http://host" for a loopback development
    // server) and port.
    static std::string ServerUrl();
    static int ServerPort();

    // The last token drawn; empty until the first.
    static const std::string& ServiceRequestToken();
    static void Generate_ServiceRequestToken();
    // The token of one request, captured when its operation starts: new for a new request; for a
    // repeat (isRepeatApi) the token of the same request's first attempt, even when other requests
    // drew tokens since. requestKey names the request: RequestKeyOf(path, arguments...).
    static std::string RequestTokenFor(bool isRepeatApi, const std::string& requestKey);
    template <class... Args>
    static std::string RequestKeyOf(std::string_view path, const Args&... args) {
        std::string key(path);
        key.push_back('\n');
        const std::vector<std::byte> body = net::EncodeRequest(args...);
        key.append(reinterpret_cast<const char*>(body.data()), body.size());
        return key;
    }

    // The call wrapper: starts function(servericeClient) (one call of that client) and waits for its
    // reply at most ServerTimeOutSeconds of real time, also while the game's time scale is 0. Always
    // answers a ResponseResult: the server's reply as it came; on time-out code 408 with
    // "Server Timeout" (the call is cancelled, a later reply is dropped, and the save is marked for a
    // re-fetch); for a reply that cannot be read ServerAPIResult::UnreadableReplyCode, for any other
    // error code 0, with its text; a successful reply that cannot be merged (wire::ValidateReplyForMerge)
    // becomes a failure with UnreadableReplyCode, so nothing of it is merged. A reply that could not be
    // read or merged marks the save for a re-fetch too.
    template <class Client, class Function>
    static engine::Task<wire::ResponseResult> ApiHandler(Client& servericeClient, Function function) {
        engine::Task<wire::ResponseResult> handled =
            UncheckedApiHandler(servericeClient, std::move(function));
        co_return Checked(co_await std::move(handled));
    }
    // The same wrapper without the merge check, for a caller that judges an unmergeable success itself.
    template <class Client, class Function>
    static engine::Task<wire::ResponseResult> UncheckedApiHandler(Client& servericeClient,
                                                                  Function function) {
        std::optional<wire::ResponseResult> failure;
        try {
            engine::Task<wire::ResponseResult> call = function(servericeClient);
            engine::Task<std::optional<wire::ResponseResult>> bounded = WithinTimeOut(std::move(call));
            std::optional<wire::ResponseResult> reply = co_await std::move(bounded);
            co_return reply ? std::move(*reply) : TimedOut();
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (const std::exception& error) {
            failure = FailureOf(error);
        }
        co_return std::move(*failure);
    }

    // The call's reply, or nothing once ServerTimeOutSeconds of real time passed first (the call is
    // then cancelled and the save marked for a re-fetch). The call's failure is thrown; a transport
    // deadline counts as the time-out. For the calls that answer another record than ResponseResult.
    template <class T>
    static engine::Task<std::optional<T>> WithinTimeOut(engine::Task<T> call) {
        const CallInFlight inFlight;
        std::vector<engine::Task<std::optional<T>>> race;
        const double seconds = ServerTimeOutSeconds();
        race.push_back(Present(std::move(call)));
        race.push_back(AbsentAfter<T>(seconds));
        std::optional<T> reply;
        try {
            engine::Task<engine::WhenAnyResult<std::optional<T>>> first = engine::WhenAny(std::move(race));
            engine::WhenAnyResult<std::optional<T>> settled = co_await std::move(first);
            reply = std::move(settled.value);
        } catch (const net::RpcError& error) {
            if (error.Status() != net::RpcError::DeadlineExceeded)
                throw;
        }
        if (!reply)
            MarkTimedOut();
        co_return reply;
    }

    // The time-out setting in seconds (BaseSetting.ServerTimeOutSec), taken as DefaultTimeOutSeconds
    // when it is not positive and capped at MaximumTimeOutSeconds.
    static double ServerTimeOutSeconds();
    // Completes once `seconds` of real time passed (checked once per frame, whatever the time scale).
    static engine::Task<void> RealTimeDelay(double seconds);
    // The 408 reply.
    static wire::ResponseResult TimedOut();
    // The error's code (ServerAPIResult::UnreadableReplyCode for a reply that could not be read, 0 for
    // any other) with its text.
    static wire::ResponseResult FailureOf(const std::exception& error);
    static int FailCodeOf(const std::exception& error);
    static wire::ResponseResult Checked(wire::ResponseResult reply);
    // Logs the time-out and marks the save for a re-fetch.
    static void MarkTimedOut();
    // The same for a reply that could not be read or merged.
    static void MarkUnmerged();

    // Game-server calls started and not yet answered, timed out or cancelled (a reply is merged in the
    // same frame it ends).
    static int CallsInFlight();

    // Forgets the record, the tokens and the factories (engine resets call it too).
    static void Reset();

private:
    // Counts one call from its start to its end, however it ends.
    class CallInFlight {
    public:
        CallInFlight();
        ~CallInFlight();
        CallInFlight(const CallInFlight&) = delete;
        CallInFlight& operator=(const CallInFlight&) = delete;
    };

    template <class T>
    static engine::Task<std::optional<T>> Present(engine::Task<T> call) {
        co_return std::optional<T>(co_await std::move(call));
    }
    template <class T>
    static engine::Task<std::optional<T>> AbsentAfter(double seconds) {
        co_await RealTimeDelay(seconds);
        co_return std::nullopt;
    }
};
