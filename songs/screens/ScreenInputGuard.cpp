/*
 * Locks a screen's input by flow id. Take hands out rising ids, and giving back works only for the
 * latest one: after ids 1 and 2, Release(1) changes nothing.
 */
#include "songs/screens/ScreenInputGuard.h"

#include "engine/tasks/Awaitables.h"
#include "ui/station/UIStation.h"

int ScreenInputGuard::Take() {
    ++latest_;
    held_ = true;
    if (screen_)
        screen_->StatusSet(static_cast<int>(MainUIBase::status::wait));
    return latest_;
}

void ScreenInputGuard::Release(int flow) {
    if (!Holds(flow))
        return;
    held_ = false;
    if (screen_)
        screen_->StatusSet(static_cast<int>(MainUIBase::status::Show));
}

void ScreenInputGuard::Drop(int flow) {
    if (Holds(flow))
        held_ = false;
}

engine::Task<void> ScreenInputGuard::ReleaseWhenPopupsClosed(int flow) {
    int closedFrames = 0;
    while (Holds(flow) && closedFrames < 2) {
        co_await engine::NextFrame();
        UIStation* station = UIStation::ExistingInstance();
        const bool open = station != nullptr && station->IsAnyPopupShow();
        // An open popup sets the count back to 0, so a one-frame gap between two popups does not
        // free the input.
        closedFrames = open ? 0 : closedFrames + 1;
    }
    Release(flow);
}
