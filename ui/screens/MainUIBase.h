#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"

class UIStation;

// The base of every full screen (MainUI_*): a status, a one-time Init run by the UI station, an
// instant show and hide that move the screen between the station's shown and hidden screen roots,
// and a half-second fade for opening and closing. Created once, never destroyed.
class MainUIBase : public engine::Behaviour {
public:
    // `wait` keeps its lower-case name.
    enum class status { Show = 0, Hide = 1, wait = 2 };

    status Status() const { return status_; }
    void StatusSet(int value) { status_ = static_cast<status>(value); }
    bool IsShow() const { return status_ == status::Show; }
    bool IsHide() const { return status_ == status::Hide; }
    bool IsWait() const { return status_ == status::wait; }

    engine::ui::CanvasGroup* Root() const { return root_.Get(); }
    engine::RectTransform* RectTransformThis() const { return rectTransformThis_.Get(); }
    // The station that created the screen (null before Init).
    UIStation* Station() const { return station_.Get(); }

    virtual bool IsFullScreenUI() const { return false; }
    // Run once by UIStation::CallMainUI before the screen is pooled.
    virtual engine::Task<void> Init(UIStation& station);
    // Called at the end of the base Init (screens wire their buttons here).
    virtual void InitSet() {}
    // Opens at once.
    virtual void Show();
    // Show, then show_Action.
    virtual void ShowAction();
    // The opening animation (fire and forget).
    virtual void show_Action();
    // Closes at once; the last step of every closing animation.
    virtual void Hide();
    // Starts Hide_Action as a routine (not kept, not cancellable).
    virtual void HideAction();
    // The closing animation; ends with Hide.
    virtual engine::Task<void> Hide_Action();
    // The back key, when this screen is Show. The station gives the key to every shown screen and to the
    // top popup, so a screen whose back action must not run under a popup tests UnderPopup first.
    virtual void EscapeDo() {}
    // Some popup is shown (or opening) over the screens.
    bool UnderPopup() const;

    // Switches the scene's cameras named "Main Camera" off (after a snapshot) or back on.
    void ShowCamera(bool show);

protected:
    void SetStatus(status value) { status_ = value; }
    // The frame-stepped fade shared by the default animations.
    engine::Task<void> DefaultShowAnimation();
    engine::Task<void> DefaultHideAnimation();

private:
    status status_ = status::Hide;
    engine::ObjRef<engine::ui::CanvasGroup> root_;
    engine::ObjRef<engine::RectTransform> rectTransformThis_;
    engine::ObjRef<UIStation> station_;
    std::vector<engine::ObjRef<engine::Camera>> cameras_;
    bool camerasTaken_ = false;
};
