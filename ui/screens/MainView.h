#pragma once

#include <functional>

#include "ui/screens/MainUIBase.h"

// Most screens: a content panel that slides in from the left and fades, and two close
// notifications (as the slide-out starts, and when the screen is hidden).
class MainView : public MainUIBase {
public:
    engine::ui::CanvasGroup* ContentRoot() const { return contentRoot_.Get(); }
    void SetContentRoot(engine::ui::CanvasGroup* contentRoot) { contentRoot_ = contentRoot; }

    std::function<void()> CloseBeforeEvent;
    std::function<void()> CloseAfterEvent;

    void show_Action() override;
    // CloseAfterEvent, both notifications cleared, then the base Hide.
    void Hide() override;
    engine::Task<void> Hide_Action() override;

private:
    engine::ObjRef<engine::ui::CanvasGroup> contentRoot_;
};
