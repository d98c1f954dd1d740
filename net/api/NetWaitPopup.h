#pragma once

#include <memory>

#include "engine/tasks/Task.h"

// The network-wait popup (PopupUI_NetLoading2) around game-server calls; fire and forget. Calls may
// overlap: the popup stays until the last one hides it, and a hide that comes while the popup is
// still being created keeps it from opening.
class NetWaitPopup {
public:
    static void Show();
    static void Hide();
    // Whether some call still holds the popup up.
    static bool IsWaiting();

private:
    static engine::Task<void> Open();
};
