#pragma once

#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "ui/screens/MainUIBase.h"

// A screen's input lock for its flows: a flow takes the input (status wait) and gives it back (Show)
// only while it is still the screen's latest flow. A flow that waits on a popup's callback can also
// give the input back once no popup is open any more, so a popup closed without its callback (or a
// failure notice that runs neither repeat nor give-up) does not leave the screen waiting for good.
class ScreenInputGuard {
public:
    explicit ScreenInputGuard(MainUIBase& screen) : screen_(&screen) {}

    // Status wait; the new flow's id.
    int Take();
    // Status Show, when `flow` is still the latest flow and still holds the input.
    void Release(int flow);
    // The flow took the input and has not given it back, and no later flow began.
    bool Holds(int flow) const { return flow == latest_ && held_; }
    int Latest() const { return latest_; }
    // Ends the hold without touching the status (the screen leaves instead).
    void Drop(int flow);
    // From the next frame on, waits until no popup is open for two frames in a row, then gives the
    // input back when the flow still holds it.
    engine::Task<void> ReleaseWhenPopupsClosed(int flow);

private:
    engine::ObjRef<MainUIBase> screen_;
    int latest_ = 0;
    bool held_ = false;
};
