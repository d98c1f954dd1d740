/*
 * Runs building upgrades directly on the local save. The operations that can be refused first call
 * the matching check of BuildingUpgradeRules and apply the change only when it succeeds, since the
 * applying methods rely on what the check established. The two collects then hand the result to
 * the ShowBuildingUpgrade hook and wait for it, with the caller's reward callback wrapped in the
 * one given to the hook.
 */
#include "island/base/building/BuildingManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/services/IslandBaseServices.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/SongPushTicket.h"

BuildingManager_Client::BuildingManager_Client(std::shared_ptr<BuildingManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingManager_Client::DoBuildingUpgrade(int mapID, int buildingID, int CharID,
                                                                        int selectPropsID,
                                                                        bool /*isRepeatApi*/) {
    const ServerAPIResult check =
        BuildingUpgradeRules::CheckDoBuildingUpgrade(mapID, buildingID, CharID, selectPropsID);
    if (!check.IsSuccess)
        co_return check;
    // This call dereferences the building setting and the upgrade rows without testing them, so it
    // may run only after the check above, with the same arguments.
    BuildingUpgradeRules::DoBuildingUpgrade(mapID, buildingID, CharID, selectPropsID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingManager_Client::CheckUpgradeFinish(int mapID, int buildingID,
                                                                         bool /*isRepeatApi*/) {
    // The returned bool, which tells whether the state changed, is dropped: an upgrade that is not
    // due yet is a success here too.
    BuildingUpgradeRules::CheckUpgradeFinish(mapID, buildingID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingManager_Client::FinishUpgrade(int mapID, int buildingID,
                                                                    RewardCallBack rewardCallBack,
                                                                    bool /*isRepeatApi*/) {
    const ServerAPIResult check = BuildingUpgradeRules::CheckFinishUpgrade(mapID, buildingID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // From here on the upgrade is collected in the save: the work and mission records are removed.
    // The popup below therefore works from the copies in result.
    const WorkFinishResult result = BuildingUpgradeRules::FinishUpgrade(mapID, buildingID);
    const BuildingSetting setting = *IslandRecords::FindBuildingSetting(mapID, buildingID);
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowBuildingUpgrade(
        result.OldBuilding, setting, result.AddExpResult, result.Mission, [rewardCallBack, mapID] {
            // The dialogue check comes before the caller hears of the reward. FinishUpgrade_Song
            // has no such step.
            IslandBaseServices::Hooks()->CheckAllDailogue(mapID);
            if (rewardCallBack)
                rewardCallBack(true);
        });
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingManager_Client::SkipUpgrade(int CharID, int SkipSec,
                                                                  bool /*isRepeatApi*/) {
    const ServerAPIResult check = BuildingUpgradeRules::CheckSkipUpgrade(CharID, SkipSec);
    if (!check.IsSuccess)
        co_return check;
    // The ticket is asked for after the rule check, so a push the rules refuse does not get as far
    // as taking one. It also has to come before SkipUpgrade, so that a refused ticket leaves the
    // end time as it was.
    if (const ServerAPIResult played = SongPushTicket::TakeForPush(); !played.IsSuccess)
        co_return played;
    BuildingUpgradeRules::SkipUpgrade(CharID, SkipSec);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> BuildingManager_Client::FinishUpgrade_Song(int CharID,
                                                                         RewardCallBack rewardCallBack,
                                                                         bool /*isRepeatApi*/) {
    const ServerAPIResult check = BuildingUpgradeRules::CheckFinishUpgrade_Song(CharID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    // The caller names just the character, and the work record is gone after this call. The island
    // and building for the setting are therefore read from the copy in result.Work.
    const WorkFinishResult result = BuildingUpgradeRules::FinishUpgrade_Song(CharID);
    const BuildingSetting setting =
        *IslandRecords::FindBuildingSetting(result.Work.MapID, result.Work.PlaceID);
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowBuildingUpgrade(
        result.OldBuilding, setting, result.AddExpResult, result.Mission, [rewardCallBack] {
            if (rewardCallBack)
                rewardCallBack(true);
        });
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}
