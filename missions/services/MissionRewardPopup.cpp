/*
 * Routes each reward popup to the presenter held in one slot and adapts the callers' bool
 * callbacks to the presenter's plain close action. ShowCollected is the path of a server's
 * collect: it turns a failed result away or goes through ShowFinished and Closing to
 * ShowMissionPoint. SetPresenter has to fill the slot before a popup is shown.
 */
#include "missions/services/MissionRewardPopup.h"

#include <utility>

#include "core/services/RewardRefusal.h"
#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IMissionRewardPresenter> presenterSlot("MissionRewardPopup.Presenter");

// The slot is read on every call, so a newly set presenter serves the next popup.
IMissionRewardPresenter& Presenter() {
    return *presenterSlot.Get();
}

}  // namespace

engine::Task<void> MissionRewardPopup::ShowMissionPoint(const MissionValueStateData& mission,
                                                        const CharacterAddExpResult& expResult,
                                                        std::function<void()> close) {
    return Presenter().ShowMissionPoint(mission, expResult, std::move(close));
}

engine::Task<void> MissionRewardPopup::ShowFestival(int festivalID, const MissionValueStateData& mission,
                                                    const CharacterAddExpResult& expResult,
                                                    std::function<void()> close) {
    return Presenter().ShowFestival(festivalID, mission, expResult, std::move(close));
}

engine::Task<void> MissionRewardPopup::ShowRewardStack(ItemValueStateData stack,
                                                       std::function<void()> close) {
    return Presenter().ShowRewardStack(stack, std::move(close));
}

engine::Task<void> MissionRewardPopup::ShowUnlock(ItemValueStateData entry, std::function<void()> close) {
    return Presenter().ShowUnlock(entry, std::move(close));
}

// The returned action owns the callback, so it can outlive the caller. An empty callback is
// allowed and makes closing do nothing.
std::function<void()> MissionRewardPopup::Closing(std::function<void(bool)> rewardCallBack) {
    return [rewardCallBack = std::move(rewardCallBack)] {
        if (rewardCallBack)
            rewardCallBack(true);
    };
}

engine::Task<void> MissionRewardPopup::ShowFinished(const WorkFinishResult& finish,
                                                    std::function<void(bool)> rewardCallBack) {
    return ShowMissionPoint(finish.Mission, finish.AddExpResult, Closing(std::move(rewardCallBack)));
}

// This coroutine keeps `finish` by reference, so the caller must keep it alive until the task
// ends; the result and the callback are held by value.
engine::Task<ServerAPIResult> MissionRewardPopup::ShowCollected(ServerAPIResult result,
                                                                const WorkFinishResult& finish,
                                                                std::function<void(bool)> rewardCallBack) {
    // A refused collect returns here, before the finish is read or a popup is asked for.
    if (!result.IsSuccess)
        co_return RewardRefusal::Refuse(result, rewardCallBack);
    engine::Task<void> shown = ShowFinished(finish, std::move(rewardCallBack));
    // Waiting here holds the result back until the popup's task has completed.
    co_await std::move(shown);
    co_return result;
}

void MissionRewardPopup::SetPresenter(std::shared_ptr<IMissionRewardPresenter> presenter) {
    presenterSlot.Fill(std::move(presenter));
}
