#pragma once

#include "core/base/IState.h"
#include "engine/base/Vector3.h"
#include "island/map/camera/CameraManager.h"

// The pan machine's states: input is read in StateUpdate through CheckTouch.
class IPanCameraState : public IState {
public:
    explicit IPanCameraState(::CameraManager& owner) : IState(owner) {}
    void StateStart() override {}
    void StateUpdate() override { CheckTouch(); }
    void StateEnd() override {}
    virtual ePanCameraState State() const { return ePanCameraState::None; }
    virtual void TouchEvent() {}
    virtual void MouseEvent() {}
    // Nothing while a popup or a full screen is shown or the camera moves by itself; else the fingers'
    // or the mouse's event.
    void CheckTouch();
    ::CameraManager& CameraManager() const { return StateObjectAs<::CameraManager>(); }
};

class PanCameraState_Idle : public IPanCameraState {
public:
    using IPanCameraState::IPanCameraState;
    ePanCameraState State() const override { return ePanCameraState::Idle; }
    void TouchEvent() override;
    void MouseEvent() override;
};

class PanCameraState_Pan : public IPanCameraState {
public:
    PanCameraState_Pan(::CameraManager& owner, engine::Vector3 lastPanPos)
        : IPanCameraState(owner), LastPanPos(lastPanPos) {}
    ePanCameraState State() const override { return ePanCameraState::Pan; }
    void TouchEvent() override;
    void MouseEvent() override;
    // Moves the target by the pointer's travel since the last step, scaled by the zoom.
    void PanCamera(engine::Vector3 position);

    engine::Vector3 LastPanPos;
};

// The zoom machine's states.
class IZoomCameraState : public IState {
public:
    explicit IZoomCameraState(::CameraManager& owner) : IState(owner) {}
    void StateStart() override {}
    void StateUpdate() override { CheckTouch(); }
    void StateEnd() override {}
    virtual eZoomCameraState State() const { return eZoomCameraState::None; }
    virtual void TouchEvent() {}
    virtual void MouseEvent() {}
    // Nothing while a popup or a full screen is shown; else the fingers' or the mouse's event.
    void CheckTouch();
    ::CameraManager& CameraManager() const { return StateObjectAs<::CameraManager>(); }
};

// A pinch's second finger or a wheel notch enters Zoom; the notch zooms in the same frame.
class ZoomCameraState_Idle : public IZoomCameraState {
public:
    using IZoomCameraState::IZoomCameraState;
    eZoomCameraState State() const override { return eZoomCameraState::Idle; }
    void TouchEvent() override;
    void MouseEvent() override;
};

class ZoomCameraState_Zoom : public IZoomCameraState {
public:
    using IZoomCameraState::IZoomCameraState;
    eZoomCameraState State() const override { return eZoomCameraState::Zoom; }
    void TouchEvent() override;
    void MouseEvent() override;
    // The size less offset x speed, within the zoom bounds; an offset of 0 changes nothing.
    void ZoomCamera(float offset, float speed);
};

// Whether the camera reads the fingers this frame (a phone, or any finger on the screen).
bool CameraReadsTouches();
