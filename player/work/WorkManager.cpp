/*
 * Carries a song's result to the operation that fits the character's work and reports back through
 * pushBack. The kind of work is read from the save, the operation is awaited, and its result goes
 * through one shared success-or-failure step. A repeat after a failure enters the same public
 * method again with isRepeatApi true, so each attempt is a fresh run with the original arguments.
 * Skips and finishes run detached, while the special-point results can be awaited by the caller.
 */
#include "player/work/WorkManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/api/PlayerGameAPI.h"
#include "player/services/FailThenLobby.h"
#include "player/services/PlayerServices.h"

namespace {

// Calling an empty std::function throws, so a caller that passes no pushBack is simply not told.
void Call(WorkManager::PushBack pushBack, bool value) {
    if (pushBack)
        pushBack(value);
}

// Success: pushBack(true); failure: the handler with the repeat and the giving up.
void Report(const ServerAPIResult& result, const WorkManager::PushBack& pushBack,
            std::function<void()> repeat) {
    // Success returns here, so the error handler is reached only by a failed result.
    // pushBack(false) waits until the player gives up; a repeat reports its own outcome instead.
    if (result.IsSuccess) {
        Call(pushBack, true);
        return;
    }
    // pushBack is captured by copy because the handler may call it after the coroutine that failed
    // has ended.
    PlayerServices::Popups()->DoError(result.FailCode, result.FailMessage, std::move(repeat),
                                      [pushBack] { Call(pushBack, false); });
}

// Looks the record up without creating one; a character without a record reads as None.
eWorkType KindOf(int CharID) {
    const WorkValueStateData* work = SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharID);
    return work != nullptr ? work->WorkType : eWorkType::None;
}

using SkipOperation = engine::Task<ServerAPIResult> (IWorkFamilyOperations::*)(int, int, bool);

// Shared body of the four skips: operation is the family call to make, and again is the public
// method that a repeat goes back through.
engine::Task<void> RunSkip(SkipOperation operation, void (*again)(int, int, bool, WorkManager::PushBack),
                           int CharID, int SkipSec, bool isRepeatApi, WorkManager::PushBack pushBack) {
    std::shared_ptr<IWorkFamilyOperations> families = PlayerServices::WorkFamilies();
    // The operation takes a change to the work's end, so the seconds are negated: a push of 540 is
    // sent as -540. The local families pointer keeps the object alive while the call is awaited.
    engine::Task<ServerAPIResult> call = ((*families).*operation)(CharID, -SkipSec, isRepeatApi);
    const ServerAPIResult result = co_await std::move(call);
    // The repeat passes SkipSec still positive, because the new run negates it again.
    Report(result, pushBack, [again, CharID, SkipSec, pushBack] { again(CharID, SkipSec, true, pushBack); });
}

engine::Task<void> RunWorkResult(WorkManager::PushBack pushBack, bool isEndClear, int CharID,
                                 bool isRepeatApi) {
    // Read once before the finish, so the choice of story event below does not depend on what the
    // finish does to the work record.
    const eWorkType kind = KindOf(CharID);
    std::shared_ptr<IWorkFamilyOperations> families = PlayerServices::WorkFamilies();
    engine::Task<ServerAPIResult> call;
    switch (kind) {
        case eWorkType::AreaExplore:
            // pushBack is copied into the finish call, not moved, because Report still needs it
            // afterwards.
            call = families->FinishExplore_Song(CharID, pushBack, isRepeatApi);
            break;
        case eWorkType::BuildingUpgrade:
            call = families->FinishUpgrade_Song(CharID, pushBack, isRepeatApi);
            break;
        case eWorkType::Festival:
            call = families->StartFestival(CharID, isEndClear, pushBack, isRepeatApi);
            break;
        case eWorkType::HuntArea:
            call = families->FinishHuntArea_Song(CharID, isEndClear, pushBack, isRepeatApi);
            break;
        case eWorkType::MissionPoint:
            call = WorkManager::DoMissionAPI(CharID, isEndClear, pushBack, isRepeatApi);
            break;
        // Without a work there is nothing to send, so the caller hears false directly and no error
        // popup is involved.
        default:
            Call(pushBack, false);
            co_return;
    }
    const ServerAPIResult result = co_await std::move(call);
    Report(result, pushBack,
           [pushBack, isEndClear, CharID] { WorkManager::DoWorkResult(pushBack, isEndClear, CharID, true); });
    // A failed finish must not move the story on. If the player repeats it, the new run reaches
    // the events below itself. On success pushBack(true) has already been called by this point.
    if (!result.IsSuccess)
        co_return;
    if (kind == eWorkType::HuntArea)
        LocalSaveDataSystem::HuntAreaFinishEvent();
    else if (kind == eWorkType::MissionPoint)
        LocalSaveDataSystem::MissionPointFinishEvent();
}

}  // namespace

// The cast drops the fraction: difficulty 0 at rate 0.333 gives 199.8, so 199 seconds. The rate is
// used as given; limiting it is up to the caller.
int WorkManager::PushSeconds(int Diff, float rate) {
    return static_cast<int>(rate * static_cast<float>(Diff * 60 + 600));
}

int WorkManager::CalWorkPush(int /*CharID*/, int Diff, float ScoreRate) {
    return PushSeconds(Diff, ScoreRate);
}

// Computes the seconds once and hands them to the skip for the work's kind. The skips are
// detached, so this task ends without waiting for their results.
engine::Task<void> WorkManager::WorkPushTestMode(int CharID, int Diff, float ScoreRate, PushBack pushBack) {
    const int seconds = PushSeconds(Diff, ScoreRate);
    switch (KindOf(CharID)) {
        case eWorkType::AreaExplore:
            DoSkipExplore(CharID, seconds, false, std::move(pushBack));
            break;
        case eWorkType::BuildingUpgrade:
            DoSkipUpgrade(CharID, seconds, false, std::move(pushBack));
            break;
        case eWorkType::HuntArea:
            DoSkipHuntArea(CharID, seconds, false, std::move(pushBack));
            break;
        case eWorkType::MissionPoint:
            DoSkipMissionPoint(CharID, seconds, false, std::move(pushBack));
            break;
        // A festival advances by cleared songs, not by time, so no skip starts for it and pushBack
        // is not called.
        default:
            break;
    }
    co_return;
}

engine::Task<void> WorkManager::WorkPush(int CharID, int Diff, float ScoreRate, PushBack pushBack) {
    return WorkPushTestMode(CharID, Diff, std::clamp(ScoreRate, 0.0f, 1.0f), std::move(pushBack));
}

// Passes its own address along with the family operation. The two must name the same kind of work,
// or a repeat would send a different skip from the one that failed.
void WorkManager::DoSkipExplore(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack) {
    RunSkip(&IWorkFamilyOperations::SkipExplore, &WorkManager::DoSkipExplore, CharID, SkipSec, isRepeatApi,
            std::move(pushBack))
        .Forget();
}

void WorkManager::DoSkipUpgrade(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack) {
    RunSkip(&IWorkFamilyOperations::SkipUpgrade, &WorkManager::DoSkipUpgrade, CharID, SkipSec, isRepeatApi,
            std::move(pushBack))
        .Forget();
}

void WorkManager::DoSkipHuntArea(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack) {
    RunSkip(&IWorkFamilyOperations::SkipHuntArea, &WorkManager::DoSkipHuntArea, CharID, SkipSec, isRepeatApi,
            std::move(pushBack))
        .Forget();
}

void WorkManager::DoSkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack) {
    RunSkip(&IWorkFamilyOperations::SkipMissionPoint, &WorkManager::DoSkipMissionPoint, CharID, SkipSec,
            isRepeatApi, std::move(pushBack))
        .Forget();
}

// Does not check the work's kind; the family operation receives the character and the clear flag
// as they are. The awaited task covers this attempt only, since a repeat is started detached.
engine::Task<void> WorkManager::WorkProgressPush(int CharID, bool isClear, bool isRepeatApi,
                                                 PushBack pushBack) {
    std::shared_ptr<IWorkFamilyOperations> families = PlayerServices::WorkFamilies();
    engine::Task<ServerAPIResult> call = families->WorkProgressPush(CharID, isClear, isRepeatApi);
    const ServerAPIResult result = co_await std::move(call);
    Report(result, pushBack,
           [CharID, isClear, pushBack] { WorkProgressPush(CharID, isClear, true, pushBack).Forget(); });
}

void WorkManager::DoWorkResult(PushBack pushBack, bool isEndClear, int CharID, bool isRepeatApi) {
    RunWorkResult(std::move(pushBack), isEndClear, CharID, isRepeatApi).Forget();
}

// Returns the raw result without reporting it, because RunWorkResult passes it to Report;
// reporting here as well would handle a failure twice.
engine::Task<ServerAPIResult> WorkManager::DoMissionAPI(int CharID, bool isEndClear, PushBack rewardCallBack,
                                                        bool isRepeatApi) {
    const WorkValueStateData* work = SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharID);
    const std::string missionID = work != nullptr ? work->MissionID : std::string();
    std::shared_ptr<IWorkFamilyOperations> families = PlayerServices::WorkFamilies();
    engine::Task<ServerAPIResult> call;
    // The order decides the kind: an id found in the game task table is a game task even if the
    // activity table has it too, and an id in neither table is finished as a mission point.
    if (TableManager::GameTaskTable.Contain(missionID))
        call = families->FinishGameTask_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
    else if (TableManager::ActivityTaskTable.ContainsKey(missionID))
        call = families->FinishActivityTask_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
    else
        call = families->FinishMissionPoint_Song(CharID, isEndClear, std::move(rewardCallBack), isRepeatApi);
    co_return co_await std::move(call);
}

// Goes through the manager from PlayerGameAPI, not the work families. Holding it in a local keeps
// it alive until the reply has been handled.
engine::Task<void> WorkManager::DoSPChallengeResult(int CharID, bool isClear, bool isRepeatApi,
                                                    PushBack pushBack) {
    std::shared_ptr<IWorkManager> manager = PlayerGameAPI::WorkManager();
    engine::Task<ServerAPIResult> call = manager->DoSPChallengeResult(CharID, isClear, isRepeatApi);
    const ServerAPIResult result = co_await std::move(call);
    Report(result, pushBack,
           [CharID, isClear, pushBack] { DoSPChallengeResult(CharID, isClear, true, pushBack).Forget(); });
}

// Has no pushBack: success ends silently, and a failure goes to the lobby handler with a repeat
// that sends the same choice.
engine::Task<void> WorkManager::DoSPEventResult(int CharID, int isResult, bool isRepeatApi) {
    std::shared_ptr<IWorkManager> manager = PlayerGameAPI::WorkManager();
    engine::Task<ServerAPIResult> call = manager->DoSPEventResult(CharID, isResult, isRepeatApi);
    const ServerAPIResult result = co_await std::move(call);
    if (result.IsSuccess)
        co_return;
    FailThenLobby(result, [CharID, isResult] { DoSPEventResult(CharID, isResult, true).Forget(); });
}
