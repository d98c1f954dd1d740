#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// Opens the shop screen MainUI_IAP on its start tab (a page below 0) or on the tab given; the shop's
// opener of FullScreenOpeners.
class ShopOpener {
public:
    // False when no shop screen opened.
    static engine::Task<bool> Open(int pageId, std::function<void()> closeAfter,
                                   std::function<void()> closeBefore);
};
