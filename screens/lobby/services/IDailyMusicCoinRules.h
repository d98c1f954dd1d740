#pragma once

#include "core/services/ServerAPIResult.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

// Today's music-coin collection and its resets, by rewarded video or by money.
// Implemented over player/ (IPlayerInfoManager.ResetDailyMusicCoin_Ads and _Money, PlayerInfoManager's
// reset counters, ItemManager's money) by PlayerLobbyBindings; registered in LobbyScreenServices. Whatever
// implements it keeps the limits of DailyMusicCoinRules: past a limit a reset fails with
// DailyMusicCoinRules::LimitReachedCode and changes nothing.
class IDailyMusicCoinRules {
public:
    virtual ~IDailyMusicCoinRules() = default;
    virtual engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool isRepeatApi) = 0;
    // Today's resets of each kind.
    virtual int Ads_DailyMusicCoinResetTimes() = 0;
    virtual int Money_DailyMusicCoinResetTimes() = 0;
    // The account-wide money (item 100000) and its change notice (the new count).
    virtual int MoneyCount() = 0;
    virtual engine::Event<int>& OnMoneyCountChange() = 0;
};
