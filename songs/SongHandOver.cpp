#include "songs/SongHandOver.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/scenes/SceneChangeData.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "player/work/CharacterWorkManager.h"
#include "rhythm/MGSysteam.h"

namespace {

using Outcome = SongHandOver::Outcome;

void LogState(int state) {
    engine::Log::Warning("PushUploadDone:" + std::to_string(state));
}

}  // namespace

engine::Task<SongHandOver::Outcome> SongHandOver::CheckMissionProgressStart(bool challengeClear,
                                                                            Preparation prepare) {
    Outcome outcome;
    const int mode = CharacterWorkManager::Get_MissionMode(-1);
    const MGSysteam::GameTasksMode reason = MGSysteam::TasksMode;
    // The work rules answer through their handler, once.
    engine::TaskCompletionSource<bool> answered;
    auto handler = [answered](bool success) mutable { answered.SetResult(success); };
    try {
        if (mode == 0 && reason == MGSysteam::GameTasksMode::TimePush) {
            outcome.WorkPushValue = CharacterWorkManager::GetWorkPush(-1);
            if (prepare.SetTotalData)
                prepare.SetTotalData(outcome.WorkPushValue);
            outcome.WorkPushValue = co_await CharacterWorkManager::WorkPush(-1, handler);
            const bool success = co_await answered.Task();
            outcome.HaveWork = success;
            outcome.isMissionFinish = success && CharacterWorkManager::IsCharacterWorkFinish(-1);
            outcome.PushUploadDone = success ? Progress : Failed;
        } else if (mode == 0 && reason == MGSysteam::GameTasksMode::SPChallenge) {
            co_await CharacterWorkManager::DoSPChallengeResult(challengeClear, handler);
            const bool success = co_await answered.Task();
            if (prepare.SetTotalData)
                prepare.SetTotalData(0);
            outcome.HaveWork = success;
            outcome.PushUploadDone = success ? Progress : Failed;
        } else if (mode == 1 && reason == MGSysteam::GameTasksMode::GameTasks) {
            if (prepare.SetTotalData_GameTasks)
                prepare.SetTotalData_GameTasks(challengeClear);
            outcome.WorkPushValue = challengeClear ? 1 : 0;
            CharacterWorkManager::ProgressPush(SceneChangeData::CharID, challengeClear, handler);
            const bool success = co_await answered.Task();
            outcome.HaveWork = success;
            outcome.isMissionFinish = success && CharacterWorkManager::IsCharacterWorkFinish(-1);
            outcome.PushUploadDone = success ? Progress : Failed;
        }
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The play was not handed to its work: ") + error.what());
        outcome = Outcome{};
        outcome.PushUploadDone = Failed;
    }
    LogState(outcome.PushUploadDone);
    co_return outcome;
}
