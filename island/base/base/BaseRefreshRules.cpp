/*
 * Applies the refresh work straight to the live save and through the island hooks; whether a
 * refresh is due, and its stamp, are left to the callers.
 */
#include "island/base/base/BaseRefreshRules.h"

#include "data/save/SaveDataSystem.h"
#include "island/base/services/IslandBaseServices.h"

void BaseRefreshRules::DailyWork() {
    IslandBaseServices::Hooks()->PlayerMissionDailyRefresh();
    DailyCounters();
}

void BaseRefreshRules::DailyCounters() {
    // Must be a reference, or the resets would change only a copy.
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    profile.DailyMusicCoin = 0;
    profile.Ads_DMCReset = 0;
    profile.M_DMCReset = 0;
    profile.Ads_CfSkip = 0;
    profile.Ads_MPSkip = 0;
}

void BaseRefreshRules::PointWork() {
    // Holding the pointer keeps the hooks alive through the loop.
    std::shared_ptr<IIslandBaseHooks> hooks = IslandBaseServices::Hooks();
    for (int mapID : SaveDataSystem::Instance().Get_MapIDList()) {
        hooks->RefreshMissionPoint(mapID);
        hooks->MathRandomChooseEvent(mapID);
    }
}
