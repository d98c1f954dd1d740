#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/services/ServiceCatalogue.h"
#include "net/wire/EnvelopeRecords.h"
#include "tools/devserver/DevServerSettings.h"
#include "tools/devserver/UserStore.h"

// One call as the development server received it.
struct DevCall {
    std::string path;  // "IAreaServiceApi/DoAreaExplore"
    std::vector<std::pair<std::string, std::string>> metadata;
    std::vector<std::byte> body;
};

// The answer: a gRPC status (0 for a reply) with its text, and the reply message.
struct DevAnswer {
    static constexpr int Ok = 0;
    static constexpr int InvalidArgument = 3;
    static constexpr int PermissionDenied = 7;
    static constexpr int Unimplemented = 12;
    static constexpr int Internal = 13;
    static constexpr int Unauthenticated = 16;

    int status = Ok;
    std::string message;
    std::vector<std::byte> body;
};

// What the development server answers. Every call, whatever its method, is checked first in one
// place: the caller is the user of the identity token the "authorization" header carries ("Bearer
// <token>", signed with the settings' IdentityKey, not expired and valid for at most a day), and the
// "user-id" header names that user; a header sent twice is refused, and so is an empty
// "request-token" on a method whose repeats it tells apart; a user whose stored state names another
// user (or none) is served nothing. It answers the methods of its judgement table (JudgementTable),
// each by the part of the handler its row names, and fails every other method of the services with
// status Unimplemented and "not supported by the development server"; prices, amounts and ids are
// checked against the game's own tables and the user's state. A request token of a state-changing call
// is remembered per user: a repeat is answered with the first reply and changes nothing again; the same
// token with another request is a conflict (409). A purchase is applied once per transaction id.
// Thread-safe.
class DevRequestHandler {
public:
    static constexpr const char* NotSupported = "not supported by the development server";
    static constexpr size_t MaxSongRecordBytes = 4u * 1024u * 1024u;
    static constexpr size_t RememberedRepliesPerUser = 1000;
    static constexpr int64_t MaxTokenLifetimeSeconds = 24 * 60 * 60;

    DevRequestHandler(DevServerSettings settings, UserStore& store);

    DevAnswer Handle(const DevCall& call);
    // Receives one line per call: "call <path> user=<id> status=<code>" (user "-" before it is known).
    void SetCallLog(std::function<void(const std::string&)> log);
    // How many calls of the path were handled, whatever their outcome.
    int CallCount(std::string_view path) const;
    // Mends every stored state to the rules this server runs (StoredStateMending) and writes the ones
    // that changed; run before the first call is served. The users mended.
    std::vector<std::string> MendStoredStates();

private:
    struct Caller {
        std::string userId;
        std::optional<std::string> requestToken;
    };

    std::optional<DevAnswer> Identify(const DevCall& call, const ServiceMethod& method, Caller& caller) const;
    std::optional<DevAnswer> CheckStoredState(const Caller& caller);
    DevAnswer Dispatch(const DevCall& call, const ServiceMethod& method, const Caller& caller);
    DevAnswer FetchAllSaveData(const DevCall& call, const Caller& caller);
    DevAnswer CreateUser(const Caller& caller);
    DevAnswer DeleteUser(const DevCall& call, const Caller& caller);
    DevAnswer PlayerInfo(const DevCall& call, const Caller& caller);
    DevAnswer PlayerFamily(const DevCall& call, const Caller& caller);
    DevAnswer SongRecord(const DevCall& call, const Caller& caller);
    // The user's player-mission song counters from the song records kept for the user (the missions
    // they reach marked claimable).
    void CountSongs(const std::string& userId);
    DevAnswer Dialogue(const DevCall& call, const Caller& caller);
    DevAnswer Shop(const DevCall& call, const Caller& caller);
    // The island base families (DevRequestHandler_Island.cpp).
    DevAnswer IslandFamily(const DevCall& call, const Caller& caller);
    // The mission families (DevRequestHandler_Missions.cpp).
    DevAnswer MissionFamily(const DevCall& call, const Caller& caller);
    DevAnswer TableSync() const;
    // The first reply to a repeated token, or the conflict of a token used for another request.
    std::optional<DevAnswer> Remembered(const DevCall& call, const ServiceMethod& method,
                                        const Caller& caller);
    // Keeps the reply under the call's token (written with the next Store).
    void Remember(const DevCall& call, const Caller& caller, const std::vector<std::byte>& reply);
    wire::ApiSaveData& SaveOf(const std::string& userId);

    DevServerSettings settings_;
    UserStore& store_;
    std::optional<std::vector<std::byte>> activityTasks_;
    std::string activityTasksError_;
    mutable std::mutex mutex_;
    std::map<std::string, int, std::less<>> calls_;
    std::function<void(const std::string&)> callLog_;
};
