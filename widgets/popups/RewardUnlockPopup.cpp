/*
 * Chooses the popup for an unlock reward, obtains it through UIStation and passes it the count and
 * the close callback. The Popup helper reduces a missing UI root or a failed call to a null
 * pointer, which Show turns into false.
 */
#include "widgets/popups/RewardUnlockPopup.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardSong.h"

namespace {

constexpr int CharacterReward = 9;
constexpr int SongReward = 4;

template <typename T>
engine::Task<T*> Popup() {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr) {
        engine::Log::Message("RewardUnlockPopup: no UI root; the unlock is not shown");
        co_return nullptr;
    }
    T* popup = nullptr;
    try {
        popup = co_await station->CallPopup<T>();
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on to the awaiting task instead of being logged as a failed
        // popup.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("RewardUnlockPopup: ") + error.what());
    }
    co_return popup;
}

}  // namespace

engine::Task<bool> RewardUnlockPopup::Show(ItemValueStateData entry, std::function<void()> close) {
    if (!IsUnlock(entry.ID))
        co_return false;
    if (entry.ID == CharacterReward) {
        PopupUI_RewardCharacter* popup = co_await Popup<PopupUI_RewardCharacter>();
        if (popup == nullptr)
            co_return false;
        // The callback is handed over only once a popup exists, so a false result means it will
        // not run.
        popup->Show(entry.Cnt, std::move(close));
        co_return true;
    }
    PopupUI_RewardSong* popup = co_await Popup<PopupUI_RewardSong>();
    if (popup == nullptr)
        co_return false;
    // Here the id can only be 4 to 8. Id 4 is the song itself; a chart's difficulty is the id less
    // 3, so 5 gives 2 and 8 gives 5.
    if (entry.ID == SongReward)
        popup->ShowSongUnlock(entry.Cnt, std::move(close));
    else
        popup->ShowChartUnlock(entry.Cnt, entry.ID - SongReward + 1, std::move(close));
    co_return true;
}
