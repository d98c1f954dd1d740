/*
 * Runs each hunt operation on the device as a check followed by its apply, both from
 * HuntAreaRules. A failed check is returned at once, before anything is applied. No co_await
 * stands between check and apply, so no other main-thread work can change the save in between. The
 * two collects pay first and then wait for the reward popup.
 */
#include "missions/hunts/HuntAreaManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "island/base/work/SongPushTicket.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/services/MissionRewardPopup.h"

HuntAreaManager_Client::HuntAreaManager_Client(std::shared_ptr<HuntAreaManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> HuntAreaManager_Client::DoHuntArea(int mapID, int huntAreaID, int CharID,
                                                                 int selectPropsID, int /*SongId*/,
                                                                 bool /*isRepeatApi*/) {
    const ServerAPIResult check = HuntAreaRules::CheckDoHuntArea(mapID, huntAreaID, CharID, selectPropsID);
    if (!check.IsSuccess)
        co_return check;
    // The apply looks its records up again without null tests, so it must stay behind the check
    // above.
    HuntAreaRules::DoHuntArea(mapID, huntAreaID, CharID, selectPropsID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> HuntAreaManager_Client::CheckHuntAreaFInish(int mapID, int huntAreaID,
                                                                          bool /*isRepeatApi*/) {
    // The answer whether the hunt changed to Finish is dropped: a hunt that still runs, or a
    // missing one, is a success here too.
    HuntAreaRules::CheckHuntAreaFInish(mapID, huntAreaID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> HuntAreaManager_Client::FinishHuntArea(int mapID, int huntAreaID,
                                                                     RewardCallBack rewardCallBack,
                                                                     bool /*isRepeatApi*/) {
    const ServerAPIResult check = HuntAreaRules::CheckFinishHuntArea(mapID, huntAreaID);
    // A refused collect goes through RewardRefusal so that the waiting callback hears of it; a
    // plain return of the check would leave it without an answer.
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    const WorkFinishResult result = HuntAreaRules::FinishHuntArea(mapID, huntAreaID);
    // The save already holds the rewards at this point; the popup only presents the result, and
    // the operation completes once it has been awaited.
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, std::move(rewardCallBack));
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> HuntAreaManager_Client::SkipHuntArea(int CharID, int SkipSec,
                                                                   bool /*isRepeatApi*/) {
    const ServerAPIResult check = HuntAreaRules::CheckSkipHuntArea(CharID, SkipSec);
    if (!check.IsSuccess)
        co_return check;
    // The ticket is asked for last, after the hunt and the seconds have passed their check, so a
    // refused skip does not reach it. Without a ticket the end time stays as it was.
    if (const ServerAPIResult played = SongPushTicket::TakeForPush(); !played.IsSuccess)
        co_return played;
    HuntAreaRules::SkipHuntArea(CharID, SkipSec);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> HuntAreaManager_Client::FinishHuntArea_Song(int CharID, bool /*isEndClear*/,
                                                                          RewardCallBack rewardCallBack,
                                                                          bool /*isRepeatApi*/) {
    // The cleared flag is not used on the device: what decides is whether the hunt's end time has
    // come.
    const ServerAPIResult check = HuntAreaRules::CheckFinishHuntArea_Song(CharID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    const WorkFinishResult result = HuntAreaRules::FinishHuntArea_Song(CharID);
    engine::Task<void> shown = MissionRewardPopup::ShowFinished(result, std::move(rewardCallBack));
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}
