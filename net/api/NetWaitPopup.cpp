/*
 * Counts the overlapping waits in one process-wide counter: the Show that raises it from 0 to 1
 * starts opening the popup, and the Hide that brings it back to 0 closes it.
 */
#include "net/api/NetWaitPopup.h"

#include "core/base/SingletonReset.h"
#include "ui/popups/PopupUI_NetLoading2.h"
#include "ui/station/UIStation.h"

namespace {

int& Waiting() {
    static int waiting = 0;
    static const bool registered = [] {
        SingletonReset::Register([] { Waiting() = 0; });
        return true;
    }();
    (void)registered;
    return waiting;
}

}  // namespace

void NetWaitPopup::Show() {
    if (++Waiting() == 1)
        Open().Forget();
}

void NetWaitPopup::Hide() {
    // A surplus Hide is ignored, so the count never goes below zero.
    if (Waiting() == 0)
        return;
    if (--Waiting() > 0)
        return;
    auto* popup = UIStation::Instance().FindPopup<PopupUI_NetLoading2>();
    if (popup != nullptr && !popup->IsHide())
        popup->Hide();
}

bool NetWaitPopup::IsWaiting() {
    return Waiting() > 0;
}

engine::Task<void> NetWaitPopup::Open() {
    PopupUI_NetLoading2* popup = co_await UIStation::Instance().CallPopup<PopupUI_NetLoading2>();
    // The count is read again after the await, because Hide may have emptied it while the popup
    // was being created.
    if (Waiting() > 0 && popup->IsHide())
        popup->Show();
}
