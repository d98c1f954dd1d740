/*
 * Runs the exploration operations on the device's own save, with no request. Each change is
 * checked and applied without suspending in between, so nothing else on the main thread can alter
 * the save after the check. A collect has changed the save before its popup is shown, and the
 * popup's callback reports success to the caller. The repeat flag is ignored.
 */
#include "island/base/area/AreaManager_Client.h"

#include "core/services/RewardRefusal.h"
#include "engine/tasks/Awaitables.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/area/AreaManager.h"
#include "island/base/services/IslandBaseServices.h"
#include "island/base/work/SongPushTicket.h"

namespace {

// The ids are taken by value because they are needed again after the delay. Listeners hear of the
// opening before the dialogue is asked for.
engine::Task<void> AfterAreaOpened(int mapID, int areaID) {
    AreaManager::OnAreaUnlock().Invoke(mapID, areaID);
    co_await engine::Delay(100);
    IslandBaseServices::Hooks()->Dialogue_MapAreaUnlock(mapID, areaID);
}

}  // namespace

AreaManager_Client::AreaManager_Client(std::shared_ptr<AreaManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> AreaManager_Client::DoAreaExplore(int mapID, int areaID, int CharID,
                                                                int selectPropsID, bool /*isRepeatApi*/) {
    const ServerAPIResult check = AreaExploreRules::CheckDoAreaExplore(mapID, areaID, CharID, selectPropsID);
    if (!check.IsSuccess)
        co_return check;
    AreaExploreRules::DoAreaExplore(mapID, areaID, CharID, selectPropsID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> AreaManager_Client::CheckExploreFinish(int mapID, int areaID,
                                                                     bool /*isRepeatApi*/) {
    // Whether the state changed is not reported: an area not yet due is a success as well.
    AreaExploreRules::CheckExploreFinish(mapID, areaID);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> AreaManager_Client::FinishExplore(int mapID, int areaID,
                                                                RewardCallBack rewardCallBack,
                                                                bool /*isRepeatApi*/) {
    const ServerAPIResult check = AreaExploreRules::CheckFinishExplore(mapID, areaID);
    // The refusal also tells the reward callback false, so a caller waiting on it gets an answer.
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    const WorkFinishResult result = AreaExploreRules::FinishExplore(mapID, areaID);
    // The closure holds copies, since it may run after the caller's arguments are gone. It cannot
    // await, so the follow-up is started and left to run by itself.
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowAreaExplore(
        mapID, areaID, result.AddExpResult, result.Mission, [rewardCallBack, mapID, areaID] {
            if (rewardCallBack)
                rewardCallBack(true);
            AfterAreaOpened(mapID, areaID).Forget();
        });
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> AreaManager_Client::SkipExplore(int CharID, int SkipSec, bool /*isRepeatApi*/) {
    const ServerAPIResult check = AreaExploreRules::CheckSkipExplore(CharID, SkipSec);
    if (!check.IsSuccess)
        co_return check;
    // The ticket is taken last, after the push itself was found allowed; a refused push must not
    // use up the song. Nothing can refuse after this point.
    if (const ServerAPIResult played = SongPushTicket::TakeForPush(); !played.IsSuccess)
        co_return played;
    AreaExploreRules::SkipExplore(CharID, SkipSec);
    co_return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> AreaManager_Client::FinishExplore_Song(int CharID,
                                                                     RewardCallBack rewardCallBack,
                                                                     bool /*isRepeatApi*/) {
    const ServerAPIResult check = AreaExploreRules::CheckFinishExplore_Song(CharID);
    if (!check.IsSuccess)
        co_return RewardRefusal::Refuse(check, rewardCallBack);
    const WorkFinishResult result = AreaExploreRules::FinishExplore_Song(CharID);
    // Island and area come from the result's copy of the work, because the saved work was removed
    // by the collect. This path raises no OnAreaUnlock and asks for no dialogue.
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowAreaExplore(
        result.Work.MapID, result.Work.PlaceID, result.AddExpResult, result.Mission, [rewardCallBack] {
            if (rewardCallBack)
                rewardCallBack(true);
        });
    co_await std::move(shown);
    co_return ServerAPIResult::Success();
}
