#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "net/wire/SaveRecords.h"
#include "net/wire/WireTypes.h"

// The first reply to a request token, answered again to every repeat of that token.
struct RememberedReply {
    wire::NullableString Token;
    wire::NullableString Path;
    // The request message the token came with; another request under the token is a conflict.
    wire::NullableBytes Request;
    wire::NullableBytes Reply;

    static constexpr wire::RecordKind kKind = wire::RecordKind::Class;
    static constexpr auto Members() {
        using R = RememberedReply;
        return std::tuple{wire::Field("Token", &R::Token), wire::Field("Path", &R::Path),
                          wire::Field("Request", &R::Request), wire::Field("Reply", &R::Reply)};
    }
    friend bool operator==(const RememberedReply&, const RememberedReply&) = default;
};

// Everything the development server keeps of one user, stored as one MessagePack document.
struct DevUserState {
    std::optional<wire::ApiSaveData> Save;
    // The gzip of the player's song-record document, as the game sent it.
    wire::NullableBytes SongLibRecord;
    // Newest last.
    wire::NullableList<std::optional<RememberedReply>> Replies =
        wire::EmptyList<std::optional<RememberedReply>>();
    // The transaction ids of the purchases applied, oldest first: a purchase sent again under one of
    // them is applied no more.
    wire::NullableList<wire::NullableString> Transactions = wire::EmptyList<wire::NullableString>();
    // The times later island calls are tied to: the latest play the server counted (from its accepted
    // song-record uploads, "Play"), the play the last song push took ("Pushed"), the play the last
    // music-coin claim took ("Coin"), and the last applied production and campfire batches
    // ("Flush_Make", "Flush_Campfire").
    wire::NullableDictionary<wire::UtcTime> IslandTimes = wire::EmptyDictionary<wire::UtcTime>();

    static constexpr const char* PlayKey = "Play";
    static constexpr const char* PushedKey = "Pushed";
    static constexpr const char* CoinKey = "Coin";

    std::optional<wire::UtcTime> IslandTime(const std::string& key) const {
        const wire::UtcTime* found = IslandTimes ? IslandTimes->Find(key) : nullptr;
        return found != nullptr ? std::optional<wire::UtcTime>(*found) : std::nullopt;
    }
    void SetIslandTime(const std::string& key, wire::UtcTime time) {
        if (!IslandTimes)
            IslandTimes.emplace();
        IslandTimes->Set(key, time);
    }

    static constexpr wire::RecordKind kKind = wire::RecordKind::Class;
    static constexpr auto Members() {
        using R = DevUserState;
        return std::tuple{wire::Field("Save", &R::Save), wire::Field("SongLibRecord", &R::SongLibRecord),
                          wire::Field("Replies", &R::Replies), wire::Field("Transactions", &R::Transactions),
                          wire::Field("IslandTimes", &R::IslandTimes)};
    }
    friend bool operator==(const DevUserState&, const DevUserState&) = default;
};
