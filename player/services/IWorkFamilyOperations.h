#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The operations of the other work families that a song result calls: the skips and finishes of area
// explorations and building upgrades (island/base/), hunting areas, mission points, game and activity
// tasks and festivals (missions/). The island base registers its own in PlayerServices and the missions
// register theirs over it.
class IWorkFamilyOperations {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IWorkFamilyOperations() = default;

    // SkipSec is signed: a negative count moves the end earlier.
    virtual engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack rewardCallBack,
                                                             bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack rewardCallBack,
                                                             bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                              RewardCallBack rewardCallBack,
                                                              bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool isEndClear,
                                                                  RewardCallBack rewardCallBack,
                                                                  bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool isEndClear,
                                                              RewardCallBack rewardCallBack,
                                                              bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishActivityTask_Song(int CharID, bool isEndClear,
                                                                  RewardCallBack rewardCallBack,
                                                                  bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear,
                                                        RewardCallBack rewardCallBack, bool isRepeatApi) = 0;
};
