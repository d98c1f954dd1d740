/*
 * Refuses the operations of the mission-point, game-task, hunt-area, activity, festival,
 * reward-code and achievement slots. Operations without a reward callback go straight to
 * NotAvailable, which logs the call and builds the failed result. Those with a callback go through
 * NotCollected, which does the same and then tells the callback false, so code that waits on
 * either the callback or the task gets an answer. Arguments other than the callback are ignored,
 * including the repeat flag: a repeat is refused just like a first attempt.
 */
#include "net/api/UnavailableMissionManagers.h"

#include <string>

#include "core/services/defaults/DefaultServiceLog.h"

namespace {

// The log names slot and operation, while the result names only the slot: DoHuntArea logs
// "HuntAreaManager.DoHuntArea" and returns code 0 with "HuntAreaManager is not available". Callers
// therefore can't tell from the result which operation was refused.
ServerAPIResult NotAvailable(const char* slot, const char* operation) {
    LogDefaultService(std::string(slot) + "." + operation);
    return ServerAPIResult::Fail(0, std::string(slot) + " is not available");
}

// Refuses an operation that reports through a callback as well as through its result. It is a
// template so that it takes whichever RewardCallBack type an interface declares, as long as that
// type can be tested for emptiness and called with a bool.
template <class Callback>
ServerAPIResult NotCollected(const char* slot, const char* operation, const Callback& rewardCallBack) {
    // The order matters to callers: the refusal is logged first, then the callback runs, and only
    // then does the coroutine deliver its result. Code in the callback therefore runs before an
    // awaiting caller resumes.
    const ServerAPIResult refusal = NotAvailable(slot, operation);
    // An empty callback is allowed and skipped; calling an empty std::function would throw.
    if (rewardCallBack)
        rewardCallBack(false);
    return refusal;
}

// These names appear both in the log and in the message of the failed result, so changing one
// changes what callers receive.
constexpr const char* MissionPoints = "MissionPointManager";
constexpr const char* GameTasks = "GameTaskManager";
constexpr const char* HuntAreas = "HuntAreaManager";
constexpr const char* ActivityTasks = "ActivityTaskManager";
constexpr const char* Festivals = "FestivalManager";

}  // namespace

engine::Task<ServerAPIResult> UnavailableMissionPointManager::DoMissionPoint(int, std::string, int, int, int,
                                                                             bool) {
    co_return NotAvailable(MissionPoints, "DoMissionPoint");
}

engine::Task<ServerAPIResult> UnavailableMissionPointManager::CheckMissionPointFInish(int, std::string,
                                                                                      bool) {
    // The operation name is a plain string that the compiler doesn't check against the method, so
    // renaming the method means changing this text by hand.
    co_return NotAvailable(MissionPoints, "CheckMissionPointFInish");
}

// The callback arrives by value, so the coroutine holds its own copy and can call it even if the
// caller's object is gone by then.
engine::Task<ServerAPIResult> UnavailableMissionPointManager::FinishMissionPoint(
    int, std::string, RewardCallBack rewardCallBack, bool) {
    co_return NotCollected(MissionPoints, "FinishMissionPoint", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableMissionPointManager::SkipMissionPoint(int, int, bool) {
    co_return NotAvailable(MissionPoints, "SkipMissionPoint");
}

// Refused whether the song was cleared or not: the bool is never read, and the callback gets false
// in both cases.
engine::Task<ServerAPIResult> UnavailableMissionPointManager::FinishMissionPoint_Song(
    int, bool, RewardCallBack rewardCallBack, bool) {
    co_return NotCollected(MissionPoints, "FinishMissionPoint_Song", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableMissionPointManager::WorkProgressPush(int, bool, bool) {
    co_return NotAvailable(MissionPoints, "WorkProgressPush");
}

// The song list is taken by value and dropped unread; an empty list gets the same refusal as a
// filled one.
engine::Task<ServerAPIResult> UnavailableGameTaskManager::DoGameTask(int, std::string, int, int,
                                                                     std::vector<int>, bool) {
    co_return NotAvailable(GameTasks, "DoGameTask");
}

engine::Task<ServerAPIResult> UnavailableGameTaskManager::FinishGameTask(int, std::string,
                                                                         RewardCallBack rewardCallBack,
                                                                         bool) {
    co_return NotCollected(GameTasks, "FinishGameTask", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableGameTaskManager::FinishGameTask_Song(int, bool,
                                                                              RewardCallBack rewardCallBack,
                                                                              bool) {
    co_return NotCollected(GameTasks, "FinishGameTask_Song", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableHuntAreaManager::DoHuntArea(int, int, int, int, int, bool) {
    co_return NotAvailable(HuntAreas, "DoHuntArea");
}

engine::Task<ServerAPIResult> UnavailableHuntAreaManager::CheckHuntAreaFInish(int, int, bool) {
    co_return NotAvailable(HuntAreas, "CheckHuntAreaFInish");
}

engine::Task<ServerAPIResult> UnavailableHuntAreaManager::FinishHuntArea(int, int,
                                                                         RewardCallBack rewardCallBack,
                                                                         bool) {
    co_return NotCollected(HuntAreas, "FinishHuntArea", rewardCallBack);
}

// There is no callback to answer here, so the returned result is the caller's only notice that
// nothing was skipped.
engine::Task<ServerAPIResult> UnavailableHuntAreaManager::SkipHuntArea(int, int, bool) {
    co_return NotAvailable(HuntAreas, "SkipHuntArea");
}

engine::Task<ServerAPIResult> UnavailableHuntAreaManager::FinishHuntArea_Song(int, bool,
                                                                              RewardCallBack rewardCallBack,
                                                                              bool) {
    co_return NotCollected(HuntAreas, "FinishHuntArea_Song", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableActivityTaskManager::DoActivityTask(int, std::string, int, int,
                                                                             std::vector<int>, bool) {
    co_return NotAvailable(ActivityTasks, "DoActivityTask");
}

engine::Task<ServerAPIResult> UnavailableActivityTaskManager::FinishActivityTask(
    int, std::string, RewardCallBack rewardCallBack, bool) {
    co_return NotCollected(ActivityTasks, "FinishActivityTask", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableActivityTaskManager::FinishActivityTask_Song(
    int, bool, RewardCallBack rewardCallBack, bool) {
    co_return NotCollected(ActivityTasks, "FinishActivityTask_Song", rewardCallBack);
}

// Unlike the other starting operations here, this one takes a reward callback, so it is refused
// through NotCollected; plain NotAvailable would leave the callback unanswered.
engine::Task<ServerAPIResult> UnavailableFestivalManager::StartFestival(int, bool,
                                                                        RewardCallBack rewardCallBack, bool) {
    co_return NotCollected(Festivals, "StartFestival", rewardCallBack);
}

engine::Task<ServerAPIResult> UnavailableFestivalManager::DoFestival(int, int, int, int, int, int, bool) {
    co_return NotAvailable(Festivals, "DoFestival");
}

// The failed result means that the check was refused; it doesn't say whether the festival has
// ended.
engine::Task<ServerAPIResult> UnavailableFestivalManager::CheckFestivalEnd(int, int, bool) {
    co_return NotAvailable(Festivals, "CheckFestivalEnd");
}

// The code is neither checked nor logged, so a valid and an invalid one get the same answer.
engine::Task<ServerAPIResult> UnavailableRewardCodeManager::UseRewardCode(std::string, bool) {
    co_return NotAvailable("RewardCodeManager", "UseRewardCode");
}

engine::Task<ServerAPIResult> UnavailableAchievementManager::GetReward(std::string, bool) {
    co_return NotAvailable("AchievementManager", "GetReward");
}

// Logged under its own name, which keeps it apart from GetReward in the log although both return
// the same message.
engine::Task<ServerAPIResult> UnavailableAchievementManager::GetReward_Singer(std::string, int, bool) {
    co_return NotAvailable("AchievementManager", "GetReward_Singer");
}
