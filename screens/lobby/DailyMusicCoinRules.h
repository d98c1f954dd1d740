#pragma once

#include "core/services/ServerAPIResult.h"

// The rules of today's music-coin reset, shared by the reset popup and the local rules so that
// both stop at the same limit: a reset is offered once at least 50 coins were collected today, at
// most 3 times a day by video and 3 times by money (3000 money each). Past a limit the local rule
// refuses with LimitReachedCode and changes nothing.
class DailyMusicCoinRules {
public:
    static constexpr int ResetThreshold = 50;
    static constexpr int Ads_DailyMusicCoinResetTime_Max = 3;
    static constexpr int Money_DailyMusicCoinResetTime_Max = 3;
    static constexpr int MoneyPrice = 3000;
    static constexpr int MoneyItemID = 100000;
    static constexpr int LimitReachedCode = 1103;
    static constexpr const char* LimitReachedMessage = "daily music-coin resets used up";

    // The local rules over the live save: collected count to 0, one more reset of the kind (the money
    // way takes its price first); a used-up limit, or too little money, fails and changes nothing.
    static ServerAPIResult ResetByAds();
    static ServerAPIResult ResetByMoney();
};
