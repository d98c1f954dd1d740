/*
 * Sends each work operation either to the wrapped operations or to the manager of its mission
 * family. Exploration and upgrade calls return the wrapped object's task directly. The other calls
 * are coroutines that ask MissionsGameAPI for the family's manager, hold it in a local pointer and
 * await its task, passing the arguments and the result through unchanged. No manager is cached
 * here, so each call uses the one MissionsGameAPI gives at that time.
 */
#include "missions/services/MissionWorkFamilyOperations.h"

#include "missions/api/MissionsGameAPI.h"

// The wrapped operations must not be null, as the exploration and upgrade calls use them without a
// check.
MissionWorkFamilyOperations::MissionWorkFamilyOperations(std::shared_ptr<IWorkFamilyOperations> others)
    : others_(std::move(others)) {}

// Not a coroutine: the returned task gets no share of others_ from here, so the wrapped object
// must be kept alive by its owners while the task runs.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::SkipExplore(int CharID, int SkipSec,
                                                                       bool isRepeatApi) {
    return others_->SkipExplore(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> MissionWorkFamilyOperations::FinishExplore_Song(int CharID,
                                                                              RewardCallBack rewardCallBack,
                                                                              bool isRepeatApi) {
    // The callback is moved on, so the wrapped operations alone decide when it is called.
    return others_->FinishExplore_Song(CharID, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> MissionWorkFamilyOperations::SkipUpgrade(int CharID, int SkipSec,
                                                                       bool isRepeatApi) {
    return others_->SkipUpgrade(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> MissionWorkFamilyOperations::FinishUpgrade_Song(int CharID,
                                                                              RewardCallBack rewardCallBack,
                                                                              bool isRepeatApi) {
    return others_->FinishUpgrade_Song(CharID, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> MissionWorkFamilyOperations::SkipHuntArea(int CharID, int SkipSec,
                                                                        bool isRepeatApi) {
    // The local pointer lives in the coroutine's frame and keeps the manager alive until the
    // awaited task ends. Returning the manager's task directly would drop this share before the
    // work was done.
    std::shared_ptr<IHuntAreaManager> hunts = MissionsGameAPI::HuntAreaManager();
    co_return co_await hunts->SkipHuntArea(CharID, SkipSec, isRepeatApi);
}

// isEndClear reaches the manager as given; neither it nor the result is interpreted here.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::FinishHuntArea_Song(int CharID, bool isEndClear,
                                                                               RewardCallBack rewardCallBack,
                                                                               bool isRepeatApi) {
    std::shared_ptr<IHuntAreaManager> hunts = MissionsGameAPI::HuntAreaManager();
    co_return co_await hunts->FinishHuntArea_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}

// Mission points have their own manager, which also takes the progress push and the song finish
// below.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::SkipMissionPoint(int CharID, int SkipSec,
                                                                            bool isRepeatApi) {
    std::shared_ptr<IMissionPointManager> points = MissionsGameAPI::MissionPointManager();
    co_return co_await points->SkipMissionPoint(CharID, SkipSec, isRepeatApi);
}

// The one operation here that reports progress within a work instead of skipping or finishing it;
// it takes no reward callback.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::WorkProgressPush(int CharID, bool isClear,
                                                                            bool isRepeatApi) {
    std::shared_ptr<IMissionPointManager> points = MissionsGameAPI::MissionPointManager();
    co_return co_await points->WorkProgressPush(CharID, isClear, isRepeatApi);
}

// The callback is a by-value parameter, so it stays in the coroutine's frame until it is moved
// into the manager's call.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::FinishMissionPoint_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool isRepeatApi) {
    std::shared_ptr<IMissionPointManager> points = MissionsGameAPI::MissionPointManager();
    co_return co_await points->FinishMissionPoint_Song(CharID, isEndClear, std::move(rewardCallBack),
                                                       isRepeatApi);
}

// Game tasks and activity tasks have separate managers, so a task's family must be known before
// choosing between this call and the next.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::FinishGameTask_Song(int CharID, bool isEndClear,
                                                                               RewardCallBack rewardCallBack,
                                                                               bool isRepeatApi) {
    std::shared_ptr<IGameTaskManager> tasks = MissionsGameAPI::GameTaskManager();
    co_return co_await tasks->FinishGameTask_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> MissionWorkFamilyOperations::FinishActivityTask_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool isRepeatApi) {
    std::shared_ptr<IActivityTaskManager> tasks = MissionsGameAPI::ActivityTaskManager();
    co_return co_await tasks->FinishActivityTask_Song(CharID, isEndClear, std::move(rewardCallBack),
                                                      isRepeatApi);
}

// Takes the same arguments as the song finishes, reward callback included, although it is a start.
engine::Task<ServerAPIResult> MissionWorkFamilyOperations::StartFestival(int CharID, bool isEndClear,
                                                                         RewardCallBack rewardCallBack,
                                                                         bool isRepeatApi) {
    std::shared_ptr<IFestivalManager> festivals = MissionsGameAPI::FestivalManager();
    co_return co_await festivals->StartFestival(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}
