/*
 * Resets the daily coin count in the live save, by ads or by money, each with its own counter and
 * limit. The checks come before the first write, so a refusal leaves the profile as it was, and
 * Save runs last, once the fields have changed.
 */
#include "screens/lobby/DailyMusicCoinRules.h"

#include "data/save/SaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "ui/services/UiServices.h"

namespace {

constexpr int MoneyShortCode = 103;

}  // namespace

ServerAPIResult DailyMusicCoinRules::ResetByAds() {
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    // With a limit of 3, counts 0, 1 and 2 pass; the third reset raises the count to 3 and the
    // next one is refused.
    if (profile.Ads_DMCReset >= Ads_DailyMusicCoinResetTime_Max)
        return ServerAPIResult::Fail(LimitReachedCode, LimitReachedMessage);
    profile.DailyMusicCoin = 0;
    profile.Ads_DMCReset += 1;
    SaveDataSystem::Instance().Save();
    return ServerAPIResult::Success();
}

ServerAPIResult DailyMusicCoinRules::ResetByMoney() {
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    if (profile.M_DMCReset >= Money_DailyMusicCoinResetTime_Max)
        return ServerAPIResult::Fail(LimitReachedCode, LimitReachedMessage);
    // The exact price is enough: 3000 passes and 2999 fails.
    if (UiServices::ItemCounts()->MoneyCount() < MoneyPrice)
        return ServerAPIResult::Fail(MoneyShortCode, "money not enough");
    SaveDataServices::ItemManager().ReduceItem(0, MoneyItemID, MoneyPrice);
    profile.DailyMusicCoin = 0;
    profile.M_DMCReset += 1;
    SaveDataSystem::Instance().Save();
    return ServerAPIResult::Success();
}
