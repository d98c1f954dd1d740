#pragma once

#include <optional>

#include "tools/devserver/DevUserState.h"
#include "tools/devserver/PlayerInfoRules.h"

// Ties a song's music-coin claim to a play the server was told of (its accepted song-record upload, the
// latest one's time): each play pays one claim, whatever pushes took it too.
class CoinPlayTie {
public:
    CoinPlayTie() = delete;

    // The latest play told of was taken by no claim; the refusal otherwise.
    static std::optional<PlayerInfoRules::Refusal> Check(const DevUserState& user);
    // The latest play noted as taken by a claim.
    static void Take(DevUserState& user);
};
