/*
 * Declares a decorator over IWorkFamilyOperations that can stand wherever that interface is
 * expected. It overrides the operations of every work family but keeps only the wrapped object as
 * state, since the mission managers are fetched on each call. A worker is named by CharID
 * throughout, and failures come back in the ServerAPIResult the task yields.
 */
#pragma once

#include <memory>

#include "player/services/IWorkFamilyOperations.h"

// The work families' operations with the missions subsystem's own: the progress pushes, skips and song
// finishes of mission points, hunts, game and activity tasks and the festival start go to the chosen
// managers of their families; those of explorations and upgrades to what served them before.
class MissionWorkFamilyOperations final : public IWorkFamilyOperations {
public:
    // Shares ownership of the wrapped operations. It is explicit, so a plain pointer never turns
    // into this wrapper unnoticed.
    explicit MissionWorkFamilyOperations(std::shared_ptr<IWorkFamilyOperations> others);

    // The explore and upgrade pairs are the ones that reach others_; their song finishes carry no
    // isEndClear, unlike those of the mission families.
    engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    // From here on the operations go to the mission managers and leave others_ alone.
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) override;
    // isClear is handed to the mission point manager together with the worker, without being
    // stored here.
    engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishActivityTask_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;
    // Returns the festival manager's result unchanged.
    engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;

private:
    // Set once by the constructor and not replaced afterwards.
    std::shared_ptr<IWorkFamilyOperations> others_;
};
