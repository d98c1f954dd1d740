/*
 * Runs the pushes and song finishes of explorations and upgrades by awaiting a manager and
 * returning its result unchanged. Those four methods are coroutines that fetch the manager from
 * IslandGameAPI at each call. The other operations are plain functions that end in Unfilled, so
 * they stop at the call itself and no task is ever returned.
 */
#include "island/base/services/IslandWorkFamilyOperations.h"

#include "core/services/ServiceSlot.h"

#include "island/base/api/IslandGameAPI.h"

namespace {

// The mission families' operations are the missions' (MissionWorkFamilyOperations, registered over
// these).
[[noreturn]] void Unfilled(const char* operation) {
    // The text joins slot and operation, as in "PlayerServices.WorkFamilies (SkipHuntArea)".
    // Callers have no return statement after this call, which is valid only because it never comes
    // back.
    ServiceSlotBase::FailUnfilled(std::string("PlayerServices.WorkFamilies (") + operation + ")");
}

}  // namespace

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipExplore(int CharID, int SkipSec,
                                                                      bool isRepeatApi) {
    // The shared pointer lives in the coroutine frame, so the manager survives the wait even if
    // another one is chosen before the skip ends.
    std::shared_ptr<IAreaManager> areas = IslandGameAPI::AreaManager();
    co_return co_await areas->SkipExplore(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishExplore_Song(int CharID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool isRepeatApi) {
    std::shared_ptr<IAreaManager> areas = IslandGameAPI::AreaManager();
    // The callback is this coroutine's own copy and is not used again here, so it is moved into
    // the manager's call.
    co_return co_await areas->FinishExplore_Song(CharID, std::move(rewardCallBack), isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipUpgrade(int CharID, int SkipSec,
                                                                      bool isRepeatApi) {
    // Upgrades go to the building manager, explorations to the area manager; CharID alone names
    // the work, so the caller has to pick the method that fits the character's work.
    std::shared_ptr<IBuildingManager> buildings = IslandGameAPI::BuildingManager();
    co_return co_await buildings->SkipUpgrade(CharID, SkipSec, isRepeatApi);
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishUpgrade_Song(int CharID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool isRepeatApi) {
    std::shared_ptr<IBuildingManager> buildings = IslandGameAPI::BuildingManager();
    co_return co_await buildings->FinishUpgrade_Song(CharID, std::move(rewardCallBack), isRepeatApi);
}

// Without co_await or co_return this is no coroutine. Adding either would make it one, and the
// stop could then be put off until the task runs.
engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipHuntArea(int, int, bool) {
    Unfilled("SkipHuntArea");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishHuntArea_Song(int, bool, RewardCallBack,
                                                                              bool) {
    Unfilled("FinishHuntArea_Song");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::SkipMissionPoint(int, int, bool) {
    // The operation name is a literal here and in the methods below, so a renamed method needs its
    // text changed too, or the message names the wrong operation.
    Unfilled("SkipMissionPoint");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::WorkProgressPush(int, bool, bool) {
    Unfilled("WorkProgressPush");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishMissionPoint_Song(int, bool, RewardCallBack,
                                                                                  bool) {
    Unfilled("FinishMissionPoint_Song");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishGameTask_Song(int, bool, RewardCallBack,
                                                                              bool) {
    Unfilled("FinishGameTask_Song");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::FinishActivityTask_Song(int, bool, RewardCallBack,
                                                                                  bool) {
    Unfilled("FinishActivityTask_Song");
}

engine::Task<ServerAPIResult> IslandWorkFamilyOperations::StartFestival(int, bool, RewardCallBack, bool) {
    Unfilled("StartFestival");
}
