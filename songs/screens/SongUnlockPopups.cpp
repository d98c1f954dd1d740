/*
 * Opens the reward popup from a detached coroutine and reports back through a callback. Both
 * public methods feed one helper, which picks the song or the chart form by the difficulty number.
 * A missing popup, a cancelled task and an exception each end in the same one-shot completion, so
 * a waiting caller goes on.
 */
#include "songs/screens/SongUnlockPopups.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/Task.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_RewardSong.h"

namespace {

// diff 0: the song itself.
engine::Task<void> Announce(int songId, int diff, std::function<void()> callback) {
    // The callback runs once, whatever happens on the way.
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    auto done = [once] {
        // The exchange empties the shared function before running it, so a second call, through
        // another copy of done or from inside the callback, finds nothing. An empty callback is
        // skipped too.
        if (std::function<void()> run = std::exchange(*once, nullptr))
            run();
    };
    try {
        PopupUI_RewardSong* popup = co_await UIStation::Instance().CallPopup<PopupUI_RewardSong>();
        if (popup == nullptr) {
            engine::Log::Warning("The unlock of song " + std::to_string(songId) + " is not shown: no popup");
            done();
            co_return;
        }
        if (diff == 0)
            popup->ShowSongUnlock(songId, done);
        else
            popup->ShowChartUnlock(songId, diff, done);
    } catch (const engine::TaskCancelled&) {
        // The caller is released first, then the rethrow lets the task still end as cancelled.
        done();
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The unlock popup did not open: ") + error.what());
        done();
    }
}

}  // namespace

void SongUnlockPopups::ShowSongUnlock(int songId, std::function<void()> callback) {
    Announce(songId, 0, std::move(callback)).Forget();
}

void SongUnlockPopups::ShowChartUnlock(int songId, int difficulty, std::function<void()> callback) {
    Announce(songId, difficulty, std::move(callback)).Forget();
}
