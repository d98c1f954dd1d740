/*
 * Checks first that the popup can be called, then starts a task that has the station make it and
 * passes the result on.
 */
#include "screens/hud/HudPopupOpener.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/station/UIStation.h"

bool HudPopupOpener::Open(const std::string& screen, const std::string& popup,
                          std::function<void(PopupUIBase*)> show) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr || !UIStation::HasPopupTemplate(popup)) {
        engine::Log::Message(screen + ": " + popup + " is not open on this island yet");
        return false;
    }
    // Open returns before the popup exists, so show moves into the task, which is bound to the
    // station's lifetime.
    engine::RunOwned(station->Lifetime(), [station, popup, show = std::move(show)]() -> engine::Task<void> {
        PopupUIBase* opened = co_await station->CallPopup(popup);
        if (show)
            show(opened);
    }).Forget();
    return true;
}
