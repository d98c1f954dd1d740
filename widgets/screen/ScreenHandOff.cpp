/*
 * Opens another full screen by its template key and passes on an action for when it closes. The
 * template is checked first, then the screen is fetched asynchronously, given the action and
 * shown.
 */
#include "widgets/screen/ScreenHandOff.h"

#include <utility>

#include "engine/base/Log.h"
#include "ui/flow/ScreenOpener.h"
#include "ui/screens/MainUIBase.h"
#include "ui/screens/MainView.h"
#include "ui/station/UIStation.h"

bool ScreenHandOff::Exists(std::string_view label, std::string_view key) {
    if (UIStation::HasMainUITemplate(key))
        return true;
    engine::Log::Message(ScreenOpener::UnregisteredLine(label, key));
    return false;
}

engine::Task<bool> ScreenHandOff::Open(std::string label, std::string key, std::function<void()> closeAfter) {
    if (!Exists(label, key))
        co_return false;
    MainUIBase* screen = co_await UIStation::Instance().CallMainUI(key);
    // The action is dropped here without being run, so on false the caller has to carry on by
    // itself.
    if (screen == nullptr)
        co_return false;
    // Set before ShowAction, so it is in place once the screen opens. A screen that isn't a
    // MainView is still shown and reported as true, but the action is discarded.
    if (auto* view = dynamic_cast<MainView*>(screen))
        view->CloseAfterEvent = std::move(closeAfter);
    screen->ShowAction();
    co_return true;
}
