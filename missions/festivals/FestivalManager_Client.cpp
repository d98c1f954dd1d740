/*
 * Runs the festival operations locally by pairing a check from FestivalRules with the step that
 * changes the save. The check has to come first, because the changing step dereferences the
 * records it needs without testing them. Starting a festival additionally sets up the island
 * countdown and waits for the reward popup task.
 */
#include "missions/festivals/FestivalManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/services/MissionRewardPopup.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/services/PlayerServices.h"

FestivalManager_Client::FestivalManager_Client(std::shared_ptr<FestivalManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> FestivalManager_Client::StartFestival(int CharID, bool isEndClear,
                                                                    RewardCallBack rewardCallBack,
                                                                    bool /*isRepeatApi*/) {
    const ServerAPIResult check = FestivalRules::CheckStartFestival(CharID, isEndClear);
    // The refusal goes to both the callback and the caller, before anything is changed.
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    FestivalValueStateData started;
    // Fills started with the new festival's record; the countdown below needs its island and
    // times, so it can't be set up earlier.
    const WorkFinishResult result = FestivalRules::StartFestival(CharID, isEndClear, started);
    PlayerServices::Missions()->FestivalCountdown(started.MapID).Init(started);
    engine::Task<void> shown =
        MissionRewardPopup::ShowFestival(result.Work.PlaceID, result.Mission, result.AddExpResult,
                                         MissionRewardPopup::Closing(rewardCallBack));
    // Success is reported after the popup task completes; the rewards are already in the save by
    // then.
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> FestivalManager_Client::DoFestival(int mapID, int buildingID, int festivalID,
                                                                 int CharID, int propsID, int SongId,
                                                                 bool /*isRepeatApi*/) {
    const ServerAPIResult check =
        FestivalRules::CheckDoFestival(mapID, buildingID, festivalID, CharID, propsID);
    // Leaving here keeps DoFestival from running on a missing building or festival row.
    if (!check.IsSuccess)
        co_return check;
    FestivalRules::DoFestival(mapID, buildingID, festivalID, CharID, propsID, SongId);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> FestivalManager_Client::CheckFestivalEnd(int mapID, int buildingID,
                                                                       bool /*isRepeatApi*/) {
    // The returned flag is dropped: the call succeeds whether a festival was ended just now or
    // nothing was due.
    FestivalRules::CheckFestivalEnd(mapID, buildingID);
    co_return ServerAPIResult::Success();
}
