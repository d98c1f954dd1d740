/*
 * Runs the chart purchase as a coroutine and turns its endings, apart from cancellation, into a
 * BuyResult. Missing preconditions and exceptions become failed results with code 0, so the caller
 * handles them like a failure reported by the call.
 */
#include <exception>
#include <memory>
#include <utility>

#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "songs/SongData.h"
#include "songs/SongServices.h"
#include "songs/SongStart.h"

// The song is taken by value so that the coroutine shares ownership of it while the purchase call
// is awaited.
engine::Task<SongStart::BuyResult> SongStart::DoBuyChartUnlock(std::shared_ptr<const SongData> song,
                                                               int difficulty, bool isRepeatApi) {
    // Outcome starts as Failed, so the early returns fill in only Result.
    BuyResult result;
    if (!song) {
        result.Result = ServerAPIResultOf<bool>::Fail(0, "no song is selected");
        co_return result;
    }
    std::shared_ptr<IPlayerInfoManager> profile = SongServices::GameApi().PlayerInfoManager;
    if (!profile) {
        result.Result = ServerAPIResultOf<bool>::Fail(0, "PlayerInfoManager is not available");
        co_return result;
    }
    try {
        result.Result = co_await profile->BuyChartUnlock(song->SongID, difficulty,
                                                         song->GetChartUnlockLv(difficulty), isRepeatApi);
    } catch (const engine::TaskCancelled&) {
        // Cancellation goes on to the awaiting caller instead of being reported as a failed
        // purchase.
        throw;
    } catch (const std::exception& error) {
        result.Result = ServerAPIResultOf<bool>::Fail(0, error.what());
    }
    if (!result.Result.IsSuccess) {
        engine::Log::Warning("The chart purchase failed (" + std::to_string(result.Result.FailCode) + ") " +
                             result.Result.FailMessage);
        result.Outcome = BuyOutcome::Failed;
    } else if (result.Result.ResultData) {
        LocalSaveDataSystem::PlayerInfoDataUpdate(true);
        result.Outcome = BuyOutcome::Unlocked;
    } else {
        result.Outcome = BuyOutcome::NotUnlocked;
    }
    co_return result;
}
