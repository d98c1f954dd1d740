/*
 * Compares two times in the user's state, the latest play and the play last claimed; taking a
 * claim copies the first over the second.
 */
#include "tools/devserver/CoinPlayTie.h"

#include "player/api/PlayerFailCodes.h"

std::optional<PlayerInfoRules::Refusal> CoinPlayTie::Check(const DevUserState& user) {
    const std::optional<wire::UtcTime> play = user.IslandTime(DevUserState::PlayKey);
    const std::optional<wire::UtcTime> claimed = user.IslandTime(DevUserState::CoinKey);
    // Equal ticks mean the play was already claimed: play 500 with claim 500 is refused, play 501
    // passes.
    if (!play || (claimed && claimed->Ticks() >= play->Ticks()))
        return PlayerInfoRules::Refusal{PlayerFailCodes::NotAllowed,
                                        "music coins need a song played since the last claim"};
    return std::nullopt;
}

void CoinPlayTie::Take(DevUserState& user) {
    if (const std::optional<wire::UtcTime> play = user.IslandTime(DevUserState::PlayKey))
        user.SetIslandTime(DevUserState::CoinKey, *play);
}
