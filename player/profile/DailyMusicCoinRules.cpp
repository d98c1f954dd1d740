/*
 * Resets the day's music-coin count in the live profile, paid for by a video or by money, with a
 * separate counter for each way.
 */
#include "player/profile/DailyMusicCoinRules.h"

#include "data/save/SaveDataSystem.h"

ServerAPIResult DailyMusicCoinRules::ResetByAds() {
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    if (profile.Ads_DMCReset >= Ads_DailyMusicCoinResetTime_Max)
        return ServerAPIResult::Fail(LimitReachedCode, LimitReachedMessage);
    profile.DailyMusicCoin = 0;
    profile.Ads_DMCReset += 1;
    return ServerAPIResult::Success();
}

ServerAPIResult DailyMusicCoinRules::ResetByMoney() {
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    if (profile.M_DMCReset >= Money_DailyMusicCoinResetTime_Max)
        return ServerAPIResult::Fail(LimitReachedCode, LimitReachedMessage);
    // The limit is tested before this, so a used-up reset costs nothing. The profile changes only
    // after the payment succeeds, so a refusal leaves count and counter as they were.
    if (ItemManager::HeldCount(0, MoneyItemID) < MoneyPrice ||
        !ItemManager::ReduceItem(0, MoneyItemID, MoneyPrice))
        return ServerAPIResult::Fail(MoneyShortCode, MoneyShortMessage);
    profile.DailyMusicCoin = 0;
    profile.M_DMCReset += 1;
    return ServerAPIResult::Success();
}
