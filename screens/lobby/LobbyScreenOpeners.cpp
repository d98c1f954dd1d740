/*
 * Opens two lobby screens for other screens and reports back in two ways: settings through a bool,
 * the coin reset through the restore callback. In the reset flow restore can run twice, once from
 * the popup and once after the wait, so it must bear a second call.
 */
#include "screens/lobby/LobbyScreenOpeners.h"

#include <utility>

#include "engine/core/ObjRef.h"
#include "engine/tasks/Awaitables.h"
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"
#include "screens/settings/MainUI_Setting.h"
#include "ui/station/UIStation.h"

engine::Task<bool> LobbyScreenOpeners::OpenSettings(std::function<void()> closeAfter) {
    MainUI_Setting* settings = co_await UIStation::Instance().CallMainUI<MainUI_Setting>();
    if (settings == nullptr)
        co_return false;
    settings->Show(std::move(closeAfter), 0);
    co_return true;
}

engine::Task<void> LobbyScreenOpeners::ShowDailyMusicCoinReset(UIStation* station,
                                                               std::function<void()> restore) {
    PopupUI_DailyMusicCoinReset* popup = nullptr;
    if (station != nullptr)
        popup = co_await station->CallPopup<PopupUI_DailyMusicCoinReset>();
    // A null station and a null popup both end here.
    if (popup == nullptr) {
        restore();
        co_return;
    }
    popup->Show(restore);
    // Closed without its callback: the screen takes input again all the same.
    engine::ObjRef<PopupUI_DailyMusicCoinReset> watched = popup;
    // A destroyed popup counts as closed, so the wait also ends when the popup never reaches
    // IsHide().
    co_await engine::WaitUntil([watched] { return !watched || watched->IsHide(); });
    co_await engine::NextFrame();
    restore();
}
