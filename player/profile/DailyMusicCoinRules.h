#pragma once

#include "core/services/ServerAPIResult.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"

// The rules of today's music-coin reset, shared by the reset popup and the local rules so that both
// stop at the same limit: a reset is offered once at least 50 coins were collected today, at most 3
// times a day by video and 3 times by money (3000 money each). Past a limit the local rule refuses
// with LimitReachedCode, and the money way without the money with MoneyShortCode; a refusal changes
// nothing.
class DailyMusicCoinRules {
public:
    static constexpr int ResetThreshold = 50;
    static constexpr int Ads_DailyMusicCoinResetTime_Max = PlayerInfoManager::Ads_DailyMusicCoinResetTime_Max;
    static constexpr int Money_DailyMusicCoinResetTime_Max =
        PlayerInfoManager::Money_DailyMusicCoinResetTime_Max;
    static constexpr int MoneyPrice = ItemManager::DailyMusicCointReset_CostMoney;
    static constexpr int MoneyItemID = ItemManager::MoneyID;
    static constexpr int LimitReachedCode = 1103;
    static constexpr const char* LimitReachedMessage = "daily music-coin resets used up";
    static constexpr int MoneyShortCode = 103;
    static constexpr const char* MoneyShortMessage = "money not enough";

    // The local rules over the live save: collected count to 0, one more reset of the kind (the money
    // way takes its price first, raising the money event). Nothing is written to the save file.
    static ServerAPIResult ResetByAds();
    static ServerAPIResult ResetByMoney();
};
