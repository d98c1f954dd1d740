#pragma once

#include <functional>
#include <memory>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "engine/tasks/Task.h"
#include "island/base/work/WorkFinishResult.h"

// Shows the reward popups of the mission families (a collect's work-finish popup, a claimed or
// redeemed reward's stack); `close` runs once when the player closes it.
class IMissionRewardPresenter {
public:
    virtual ~IMissionRewardPresenter() = default;
    virtual engine::Task<void> ShowMissionPoint(const MissionValueStateData& mission,
                                                const CharacterAddExpResult& expResult,
                                                std::function<void()> close) = 0;
    virtual engine::Task<void> ShowFestival(int festivalID, const MissionValueStateData& mission,
                                            const CharacterAddExpResult& expResult,
                                            std::function<void()> close) = 0;
    // The reward popup with one item stack.
    virtual engine::Task<void> ShowRewardStack(ItemValueStateData stack, std::function<void()> close) = 0;
    // The unlock popup of a song, chart or character reward (RewardUnlockPopup); `close` runs at once
    // when none opens.
    virtual engine::Task<void> ShowUnlock(ItemValueStateData entry, std::function<void()> close) = 0;
};

// The mission families' reward popup: the presenter registered (the missions' set-up fills the common
// widgets' popups, WidgetRewardPresenter). Reading the slot unfilled stops the program with its name;
// null empties it, and so does an engine reset.
class MissionRewardPopup {
public:
    MissionRewardPopup() = delete;

    static engine::Task<void> ShowMissionPoint(const MissionValueStateData& mission,
                                               const CharacterAddExpResult& expResult,
                                               std::function<void()> close);
    static engine::Task<void> ShowFestival(int festivalID, const MissionValueStateData& mission,
                                           const CharacterAddExpResult& expResult,
                                           std::function<void()> close);
    static engine::Task<void> ShowRewardStack(ItemValueStateData stack, std::function<void()> close);
    static engine::Task<void> ShowUnlock(ItemValueStateData entry, std::function<void()> close);
    // The close action that tells a reward callback true.
    static std::function<void()> Closing(std::function<void(bool)> rewardCallBack);
    // The work-finish popup of a collected work's mission; the callback hears true when it closes.
    static engine::Task<void> ShowFinished(const WorkFinishResult& finish,
                                           std::function<void(bool)> rewardCallBack);
    // A server's collect: its popup once `result` succeeded, else the callback hears false; then
    // `result` as it came.
    static engine::Task<ServerAPIResult> ShowCollected(ServerAPIResult result, const WorkFinishResult& finish,
                                                       std::function<void(bool)> rewardCallBack);

    static void SetPresenter(std::shared_ptr<IMissionRewardPresenter> presenter);
};
