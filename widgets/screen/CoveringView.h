#pragma once

#include "engine/tasks/Task.h"
#include "ui/screens/MainView.h"

// A view that covers the whole display (profile, player missions, the shop): its content slides in
// from x -500 and fades in over 0.5 s, the scene's main cameras go off once it is shown (500 ms) and
// come back as it has hidden; the close-before notification runs as the slide-out starts.
class CoveringView : public MainView {
public:
    bool IsFullScreenUI() const override { return true; }
    void show_Action() override;
    engine::Task<void> Hide_Action() override;

protected:
    // Run as the entrance starts, the content already transparent.
    virtual void OnEntrance() {}
    // Run once the entrance has ended and the cameras are off: the view takes taps.
    virtual void OnEntered() { SetStatus(status::Show); }
    // The slide-out: the view waits, its content fades and slides away (the close-before notification
    // runs as it starts when `notify`), and the cameras are back on once it has ended.
    engine::Task<void> SlideOut(bool notify);
};
