#include "island/base/services/IslandWorkFamilyOperations.h"

#include "island/base/api/IslandGameAPI.h"

IslandWorkFamilyOperations::IslandWorkFamilyOperations(std::shared_ptr<IWorkFamilyOperations> others)
    : others_(std::move(others)) {}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipExplore(int CharID, int SkipSec,
                                                                      bool isRepeatApi) {
    std::shared_ptr<IAreaManager> areas = IslandGameAPI::AreaManager();
    co_return co_await areas->SkipExplore(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishExplore_Song(int CharID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool isRepeatApi) {
    std::shared_ptr<IAreaManager> areas = IslandGameAPI::AreaManager();
    co_return co_await areas->FinishExplore_Song(CharID, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipUpgrade(int CharID, int SkipSec,
                                                                      bool isRepeatApi) {
    std::shared_ptr<IBuildingManager> buildings = IslandGameAPI::BuildingManager();
    co_return co_await buildings->SkipUpgrade(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishUpgrade_Song(int CharID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool isRepeatApi) {
    std::shared_ptr<IBuildingManager> buildings = IslandGameAPI::BuildingManager();
    co_return co_await buildings->FinishUpgrade_Song(CharID, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipHuntArea(int CharID, int SkipSec,
                                                                       bool isRepeatApi) {
    return others_->SkipHuntArea(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishHuntArea_Song(int CharID, bool isEndClear,
                                                                              RewardCallBack rewardCallBack,
                                                                              bool isRepeatApi) {
    return others_->FinishHuntArea_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipMissionPoint(int CharID, int SkipSec,
                                                                           bool isRepeatApi) {
    return others_->SkipMissionPoint(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::WorkProgressPush(int CharID, bool isClear,
                                                                           bool isRepeatApi) {
    return others_->WorkProgressPush(CharID, isClear, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishMissionPoint_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool isRepeatApi) {
    return others_->FinishMissionPoint_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishGameTask_Song(int CharID, bool isEndClear,
                                                                              RewardCallBack rewardCallBack,
                                                                              bool isRepeatApi) {
    return others_->FinishGameTask_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishActivityTask_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool isRepeatApi) {
    return others_->FinishActivityTask_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::StartFestival(int CharID, bool isEndClear,
                                                                        RewardCallBack rewardCallBack,
                                                                        bool isRepeatApi) {
    return others_->StartFestival(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
}
