#pragma once

#include "engine/tasks/Task.h"
#include "ui/popup/PopupUIBase.h"

// The opening and closing the story popups share: a 0.15 s fade of the whole popup without the
// scale of the other popups, and one close at a time; a new run in the same popup stops a close
// under way.
class StoryPopupBase : public PopupUIBase {
public:
    static constexpr float OpenCloseSeconds = 0.15f;

    engine::Task<void> ShowAction() override;

protected:
    // Whether a close is fading out.
    bool IsClosing() const { return closing_; }
    // Stops a close under way; a new run in the popup starts.
    void CancelClosing();
    // Starts the fade-out; Closed() runs at its end. False when a close is already under way or
    // the popup is hidden.
    bool StartClosing();
    // The end of the fade-out: the popup leaves the screen here.
    virtual void Closed() = 0;

private:
    engine::Task<void> CloseAction();
    bool closing_ = false;
};
