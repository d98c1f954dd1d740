#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/station/eUIStatus.h"

class UIStation;

// The base of every popup (PopupUI_*): the status, the one-time Init run by the UI station, the
// standard opening (to the top of the popup layer, fade in, content grows from 95 % in 0.15 s) and
// closing (the reverse, then off the layer, the popup queue advances and the close callback runs
// once), a temporary fade-out while covered, and the back-key and queue hooks. Created once.
class PopupUIBase : public engine::Behaviour {
public:
    eUIStatus Status() const { return status_; }
    bool IsShow() const { return status_ == eUIStatus::Show; }
    bool IsShowOrWait() const { return status_ == eUIStatus::Show || status_ == eUIStatus::Wait; }
    bool IsWait() const { return status_ == eUIStatus::Wait; }
    bool IsHide() const { return status_ == eUIStatus::Hide; }
    bool IsTempHide() const { return status_ == eUIStatus::TempHide; }

    // Invoked once when the popup has finished closing, then cleared.
    std::function<void()> CloseEvent;

    engine::ui::CanvasGroup* CanvasGroupThis() const { return canvasGroupThis_.Get(); }
    engine::RectTransform* RectTransformThis() const { return rectTransformThis_.Get(); }
    // The direct child "PopupGroup": the content panel that scales.
    engine::RectTransform* RectTransformPopupGroup() const { return rectTransformPopupGroup_.Get(); }
    UIStation* Station() const { return station_.Get(); }

    float startScaleRate = 0.95f;
    engine::Vector3 BaseScale{1.0f, 1.0f, 1.0f};
    float DPIScaleRate = 1.0f;
    engine::RoutineHandle ShowActionRoutine;
    engine::RoutineHandle HideActionRoutine;

    engine::Vector3 StartScale() const { return BaseScale * (startScaleRate * DPIScaleRate); }
    engine::Vector3 ToScale() const { return BaseScale * DPIScaleRate; }
    void SetDPIScaleRate(float rate) { DPIScaleRate = rate; }

    // Run once by UIStation::CallPopup before the popup is pooled. Fails without a "PopupGroup" child.
    virtual engine::Task<void> Init(UIStation& station);
    // The standard opening: Show, to the top of the shown root, ShowAction as a registered routine.
    virtual void Show();
    virtual engine::Task<void> ShowAction();
    // The standard closing (does not look at the status).
    virtual void Hide();
    virtual engine::Task<void> HideAction();
    // Invokes and clears CloseEvent.
    virtual void HideEnd();
    // The popup queue's handler (a queued popup shows itself here).
    virtual void LineEvent(const std::vector<std::any>& values);
    // The back key, when this is the top-most shown popup.
    virtual void EscapeDo() {}
    // Fades out in place (another popup opens over this one), and back.
    virtual void TempHideAction();
    virtual void ShowResume();

    // Clears CloseEvent, then Hide.
    void Hide_NoCallBack();
    // Joins the station's popup queue with LineEvent as the handler.
    void AddLineEvent(std::vector<std::any> values);
    // Switches the scene's cameras named "Main Camera" off (after a snapshot) or back on.
    void ShowCamera(bool show);

protected:
    void SetStatus(eUIStatus value) { status_ = value; }
    // The steps every closing ends with: Hide status, hidden root, queue step, routine removed.
    void FinishClosing();

private:
    eUIStatus status_ = eUIStatus::Hide;
    engine::ObjRef<engine::ui::CanvasGroup> canvasGroupThis_;
    engine::ObjRef<engine::RectTransform> rectTransformThis_;
    engine::ObjRef<engine::RectTransform> rectTransformPopupGroup_;
    engine::ObjRef<UIStation> station_;
    std::vector<engine::ObjRef<engine::Camera>> cameras_;
    bool camerasTaken_ = false;
};
