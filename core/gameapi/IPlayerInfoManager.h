#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "core/services/ServerAPIResultOf.h"
#include "engine/tasks/Task.h"

struct PlayerInfoData;

// The profile reads of the player-profile family.
class IPlayerInfoManager_Getter {
public:
    virtual ~IPlayerInfoManager_Getter() = default;
    // The live save's profile record.
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// The player-profile slot of the game-API set: name, avatar, chart unlocks, the daily music coins and
// their resets. Implemented by player/ (local and server managers), chosen with the other managers at
// start-up and handed to UiServices. Never throws for expected failures: a transport error or time-out is a
// failed result. The operations besides SetNickName have bodies so that stand-ins need only what they serve:
// they fail with code 0 and "PlayerInfoManager.<operation> is not available".
class IPlayerInfoManager {
public:
    virtual ~IPlayerInfoManager() = default;

    // The family's reads (PlayerInfoManager_Getter_Client reads the live save).
    virtual IPlayerInfoManager_Getter& PlayerInfoManager_Getter() = 0;

    virtual engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> SetPlayerHead(int headID, bool isRepeatApi);
    // Difficulty 2 N, 3 H, 4 M, 5 SP; the coin level of the chart's catalogue entry.
    virtual engine::Task<ServerAPIResultOf<bool>> BuyChartUnlock(int SID, int Diff, int CoinLv,
                                                                 bool isRepeatApi);
    // The music coins earned by a song, within the day's allowance; the value is what was added.
    virtual engine::Task<ServerAPIResultOf<int>> AddDailyMusicCoin(int add, bool isRepeatApi);
    virtual engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool isRepeatApi);
    virtual engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool isRepeatApi);
};
