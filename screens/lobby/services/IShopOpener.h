#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// Opens the shop screen: on its start tab (pageId below 0) or on the tab given, with the actions to
// run as it starts to close and once it has closed. Registered by the shop.
class IShopOpener {
public:
    static constexpr int StartPage = -1;

    virtual ~IShopOpener() = default;
    // False when no shop screen opened.
    virtual engine::Task<bool> Open(int pageId, std::function<void()> closeAfter,
                                    std::function<void()> closeBefore) = 0;
};
