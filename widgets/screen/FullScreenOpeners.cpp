/*
 * Opens the profile and shop screens through openers registered at run time, with a fallback by
 * screen name. Open first asks Exists, then awaits the registered opener, or ByName when there is
 * none. The result is false when the screen cannot be opened, and the actions are then not
 * attached by the fallback.
 */
#include "widgets/screen/FullScreenOpeners.h"

#include <utility>

#include "core/services/ServiceSlots.h"
#include "engine/base/Log.h"
#include "ui/flow/ScreenOpener.h"
#include "ui/screens/MainView.h"
#include "ui/station/UIStation.h"

namespace {

struct Slots {
    FullScreenOpeners::Opener profile;
    FullScreenOpeners::Opener shop;
};

Slots& Registry() {
    return ResettableSlots<Slots>();
}

bool Exists(const FullScreenOpeners::Opener& opener, const std::string& label, const char* screen) {
    if (opener || UIStation::HasMainUITemplate(screen))
        return true;
    // Logged on each failed check, so asking ProfileExists and then calling OpenProfile for a
    // missing screen logs twice.
    engine::Log::Message(ScreenOpener::UnregisteredLine(label, screen));
    return false;
}

// By name: the screen's own first page, the two actions on its view.
engine::Task<bool> ByName(std::string key, FullScreenOpeners::Action closeAfter,
                          FullScreenOpeners::Action closeBefore) {
    MainUIBase* screen = co_await UIStation::Instance().CallMainUI(key);
    // A screen that is not hidden is left as it is, before the assignments below could overwrite
    // the actions of its current opening.
    if (screen == nullptr || !screen->IsHide())
        co_return false;
    if (auto* view = dynamic_cast<MainView*>(screen)) {
        // Both are assigned even when empty, so actions from an earlier opening do not run again.
        // They are set before ShowAction, so they are in place once the screen starts to show.
        view->CloseAfterEvent = std::move(closeAfter);
        view->CloseBeforeEvent = std::move(closeBefore);
    }
    screen->ShowAction();
    co_return true;
}

// The opener, label and actions are taken by value because the coroutine may outlive the caller's
// variables. The screen name can stay a pointer since the callers pass the class's constants. The
// copied opener also means that registering another one while this call waits does not affect it.
engine::Task<bool> Open(FullScreenOpeners::Opener opener, std::string label, const char* screen, int page,
                        FullScreenOpeners::Action closeAfter, FullScreenOpeners::Action closeBefore) {
    if (!Exists(opener, label, screen))
        co_return false;
    if (opener)
        co_return co_await opener(page, std::move(closeAfter), std::move(closeBefore));
    co_return co_await ByName(screen, std::move(closeAfter), std::move(closeBefore));
}

}  // namespace

void FullScreenOpeners::SetProfile(Opener opener) {
    Registry().profile = std::move(opener);
}

void FullScreenOpeners::SetShop(Opener opener) {
    Registry().shop = std::move(opener);
}

bool FullScreenOpeners::ProfileExists(const std::string& label) {
    return Exists(Registry().profile, label, ProfileScreen);
}

bool FullScreenOpeners::ShopExists(const std::string& label) {
    return Exists(Registry().shop, label, ShopScreen);
}

engine::Task<bool> FullScreenOpeners::OpenProfile(std::string label, int page, Action closeAfter,
                                                  Action closeBefore) {
    return Open(Registry().profile, std::move(label), ProfileScreen, page, std::move(closeAfter),
                std::move(closeBefore));
}

engine::Task<bool> FullScreenOpeners::OpenShop(std::string label, int page, Action closeAfter,
                                               Action closeBefore) {
    return Open(Registry().shop, std::move(label), ShopScreen, page, std::move(closeAfter),
                std::move(closeBefore));
}
