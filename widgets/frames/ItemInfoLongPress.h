#pragma once

#include <functional>

#include "engine/base/Disposable.h"

// The long press of the item frames: a press starts a 0.5 s timer (cancelling the one held), a
// release cancels it; when it fires, the item id the frame shows at that moment opens the
// read-only item information, provided the item table has it. Destroying the holder cancels it.
class ItemInfoLongPress {
public:
    explicit ItemInfoLongPress(std::function<int()> currentItemID)
        : currentItemID_(std::move(currentItemID)) {}

    void Press();
    void Release();
    bool Pending() const { return timer_.Active(); }

private:
    void Fire();

    std::function<int()> currentItemID_;
    engine::Disposable timer_;
};
