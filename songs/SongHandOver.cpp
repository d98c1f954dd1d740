/*
 * Reports a finished play to the work it was played for and turns the answer into an Outcome for
 * the result screen. KindOf picks the route for both public functions, so the question asked
 * beforehand and the hand-over agree as long as the MGSysteam state and the work's mode stay the
 * same between them. On each route the work rules answer through a handler, and the coroutine
 * waits for that answer before it fills in the result.
 */
#include "songs/SongHandOver.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/scenes/SceneChangeData.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "rhythm/MGSysteam.h"

namespace {

using Outcome = SongHandOver::Outcome;

void LogState(int state) {
    engine::Log::Warning("PushUploadDone:" + std::to_string(state));
}

// What the play hands to the work: decided by the work's mode and the reason the song was played. A play
// that automatic play judged is nobody's: it hands nothing to any work.
enum class HandOverKind { None, TimePush, SPChallenge, GameTask };

// Mode and reason must fit together: mode 1 with the reason TimePush, for example, hands over
// nothing.
HandOverKind KindOf(int mode, MGSysteam::GameTasksMode reason) {
    if (MGSysteam::AutoPlayUsed())
        return HandOverKind::None;
    if (mode == 0 && reason == MGSysteam::GameTasksMode::TimePush)
        return HandOverKind::TimePush;
    if (mode == 0 && reason == MGSysteam::GameTasksMode::SPChallenge)
        return HandOverKind::SPChallenge;
    if (mode == 1 && reason == MGSysteam::GameTasksMode::GameTasks)
        return HandOverKind::GameTask;
    return HandOverKind::None;
}

}  // namespace

bool SongHandOver::HandsOverToWork(const std::shared_ptr<IResultWorkRules>& rules) {
    return KindOf(rules->MissionMode(), MGSysteam::TasksMode) != HandOverKind::None;
}

engine::Task<SongHandOver::Outcome> SongHandOver::CheckMissionProgressStart(
    bool challengeClear, Preparation prepare, std::shared_ptr<IResultWorkRules> rules) {
    Outcome outcome;
    // Fixed before the first wait, so a later change of TasksMode cannot switch the route halfway.
    const HandOverKind kind = KindOf(rules->MissionMode(), MGSysteam::TasksMode);
    if (MGSysteam::AutoPlayUsed() && MGSysteam::TasksMode != MGSysteam::GameTasksMode::None)
        engine::Log::Message(NotHandedOverLog);
    // The work rules answer through their handler, once.
    engine::TaskCompletionSource<bool> answered;
    // The waits below rely on this copy of the source completing the same task as the original.
    auto handler = [answered](bool success) mutable { answered.SetResult(success); };
    try {
        if (kind == HandOverKind::TimePush) {
            outcome.WorkPushValue = rules->GetWorkPush();
            // The preparation steps are optional; calling an empty std::function would throw and
            // turn the play into a failed hand-over.
            if (prepare.SetTotalData)
                co_await prepare.SetTotalData(outcome.WorkPushValue);
            // Replaces the value the popup was prepared with by the one the push returns.
            outcome.WorkPushValue = co_await rules->WorkPush(handler);
            const bool success = co_await answered.Task();
            outcome.HaveWork = success;
            outcome.isMissionFinish = success && rules->IsWorkFinish();
            outcome.PushUploadDone = success ? Progress : Failed;
        } else if (kind == HandOverKind::SPChallenge) {
            // Here the popup is prepared after the answer, always with 0, and isMissionFinish
            // stays false.
            co_await rules->DoSPChallengeResult(challengeClear, handler);
            const bool success = co_await answered.Task();
            if (prepare.SetTotalData)
                co_await prepare.SetTotalData(0);
            outcome.HaveWork = success;
            outcome.PushUploadDone = success ? Progress : Failed;
        } else if (kind == HandOverKind::GameTask) {
            if (prepare.SetTotalData_GameTasks)
                co_await prepare.SetTotalData_GameTasks(challengeClear);
            outcome.WorkPushValue = challengeClear ? 1 : 0;
            // This call is not awaited; the wait for the handler's answer is what holds the
            // coroutine back.
            rules->ProgressPush(SceneChangeData::CharID, challengeClear, handler);
            const bool success = co_await answered.Task();
            outcome.HaveWork = success;
            outcome.isMissionFinish = success && rules->IsWorkFinish();
            outcome.PushUploadDone = success ? Progress : Failed;
        }
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on to the awaiter and does not count as a failed hand-over.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The play was not handed to its work: ") + error.what());
        // Drops what was filled in before the throw, such as WorkPushValue.
        outcome = Outcome{};
        outcome.PushUploadDone = Failed;
    }
    LogState(outcome.PushUploadDone);
    co_return outcome;
}
