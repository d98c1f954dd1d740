#pragma once

#include "player/services/IWorkFamilyOperations.h"

// Until the island base and the missions register: the skips move the end times of the work's
// records, the progress push advances the work's mission record, and every finish fails with code 0
// ("<operation> is not available"), since nothing here can pay a work out. Each logs
// "[default] <operation>".
class DefaultWorkFamilyOperations final : public IWorkFamilyOperations {
public:
    engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) override;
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
    engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
};
