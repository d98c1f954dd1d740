/*
 * Turns each frame's fingers or mouse into camera moves. CheckTouch picks the touch or the mouse
 * event; in Idle that event waits for a gesture to begin and switches the machine, and in the
 * active state it applies the change since the last step or goes back to Idle. Pan steps end in
 * the manager's MoveTarget and zoom steps in its SetSize. The point a drag continues from is kept
 * in the pan state, while the finger id and the pinch positions are kept on the manager.
 */
#include "island/map/camera/CameraStates.h"

#include <cmath>

#include "engine/base/Platform.h"
#include "engine/core/Input.h"
#include "ui/station/UIStation.h"

namespace {

// Asks only for a station that already exists; without one, nothing counts as covering the map.
bool ScreensCoverTheMap() {
    UIStation* station = UIStation::ExistingInstance();
    return station != nullptr && (station->IsAnyPopupShow() || station->IsAnyFullScreenMainUIShow());
}

engine::Vector3 PointerOf(const engine::Touch& touch) {
    return {touch.position.x, touch.position.y, 0.0f};
}

engine::Vector3 MousePointer() {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    return {mouse.x, mouse.y, 0.0f};
}

// The size less offset x speed, within the zoom bounds; an offset of 0 changes nothing.
void ZoomBy(CameraManager& camera, float offset, float speed) {
    if (offset == 0.0f)
        return;
    // A positive offset zooms in: a wheel axis of 0.1 at speed 5 takes a size of 8.0 to 7.5.
    camera.SetSize(camera.NowSize() - offset * speed);
}

}  // namespace

bool CameraReadsTouches() {
    return engine::Platform::IsMobile() || engine::Input::TouchCount() > 0;
}

// ---- pan

void IPanCameraState::CheckTouch() {
    // Returning here leaves the current state in place, so a drag under way neither moves nor ends
    // meanwhile.
    if (ScreensCoverTheMap() || CameraManager().TweenerMoveCamera.IsActive())
        return;
    if (CameraReadsTouches())
        TouchEvent();
    else
        MouseEvent();
}

void PanCameraState_Idle::TouchEvent() {
    if (engine::Input::TouchCount() != 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Only a fresh touch starts a pan; the finger left over from a pinch has to be lifted and put
    // down again.
    if (touch.phase != engine::TouchPhase::Began)
        return;
    ::CameraManager& camera = CameraManager();
    // Stored for the Pan state, which follows this finger alone.
    camera.TouchID = touch.fingerId;
    camera.SetPanState(ePanCameraState::Pan, {PointerOf(touch)});
}

void PanCameraState_Idle::MouseEvent() {
    if (engine::Input::GetMouseButtonDown(0))
        CameraManager().SetPanState(ePanCameraState::Pan, {MousePointer()});
}

void PanCameraState_Pan::TouchEvent() {
    // A second finger ends the pan, leaving the pinch to the zoom machine. Off a phone, lifting
    // the last finger leads to MouseEvent instead, which ends the pan if the button is up.
    if (engine::Input::TouchCount() != 1) {
        CameraManager().SetPanState(ePanCameraState::Idle);
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.fingerId == CameraManager().TouchID && touch.phase == engine::TouchPhase::Moved)
        PanCamera(PointerOf(touch));
}

void PanCameraState_Pan::MouseEvent() {
    if (engine::Input::GetMouseButton(0)) {
        PanCamera(MousePointer());
        return;
    }
    CameraManager().SetPanState(ePanCameraState::Idle);
}

void PanCameraState_Pan::PanCamera(engine::Vector3 position) {
    ::CameraManager& camera = CameraManager();
    // The pointer's travel in viewport units: a drag across the whole width is one unit.
    const float width = static_cast<float>(engine::Platform::ScreenWidth());
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    // Old minus new, so the target moves against the pointer and the map follows it. Dragging 192
    // pixels right on a 1920 wide screen gives dx -0.1, which at speed 15 is -1.5 units at rate 1
    // and -0.9 at rate 0.6.
    const engine::Vector3 travel = LastPanPos - position;
    const float dx = width > 0.0f ? travel.x / width : 0.0f;
    const float dy = height > 0.0f ? travel.y / height : 0.0f;
    const float rate = camera.CameraSizeRate();
    camera.MoveTarget({dx * camera.PanSpeedX * rate, dy * camera.PanSpeedY * rate, 0.0f});
    // Updated even when the bounds stopped the target, so dragging back from an edge moves the
    // view at once.
    LastPanPos = position;
}

// ---- zoom

void IZoomCameraState::CheckTouch() {
    // Unlike panning, zooming goes on while the camera tween runs, since it touches only the size.
    if (ScreensCoverTheMap())
        return;
    if (CameraReadsTouches())
        TouchEvent();
    else
        MouseEvent();
}

void ZoomCameraState_Idle::TouchEvent() {
    if (engine::Input::TouchCount() != 2)
        return;
    ::CameraManager& camera = CameraManager();
    // Set before the switch, because the first Zoom step measures the pinch against these
    // positions.
    camera.LastZommPositions = {engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position};
    camera.SetZoomState(eZoomCameraState::Zoom);
}

void ZoomCameraState_Idle::MouseEvent() {
    const float axis = engine::Input::MouseWheelAxis();
    if (axis == 0.0f)
        return;
    // The notch that starts a roll zooms as well: a single one is a whole zoom step.
    ::CameraManager& camera = CameraManager();
    camera.SetZoomState(eZoomCameraState::Zoom);
    ZoomBy(camera, axis, camera.ZoomSpeed);
}

void ZoomCameraState_Zoom::TouchEvent() {
    ::CameraManager& camera = CameraManager();
    if (engine::Input::TouchCount() != 2) {
        camera.SetZoomState(eZoomCameraState::Idle);
        return;
    }
    const engine::Vector2 first = engine::Input::GetTouch(0).position;
    const engine::Vector2 second = engine::Input::GetTouch(1).position;
    // Spreading the fingers is positive and zooms in: from 200 to 300 pixels apart gives 100,
    // which at 0.01 takes 1.0 off the size.
    const float offset = engine::Vector2::Distance(first, second) -
                         engine::Vector2::Distance(camera.LastZommPositions[0], camera.LastZommPositions[1]);
    ZoomCamera(offset, ::CameraManager::ZoomSpeed_Touch);
    camera.LastZommPositions = {first, second};
}

void ZoomCameraState_Zoom::MouseEvent() {
    const float axis = engine::Input::MouseWheelAxis();
    if (axis != 0.0f) {
        ZoomCamera(axis, CameraManager().ZoomSpeed);
        return;
    }
    // One frame without wheel movement ends the roll; the next notch loses nothing, as Idle zooms
    // by it too.
    CameraManager().SetZoomState(eZoomCameraState::Idle);
}

void ZoomCameraState_Zoom::ZoomCamera(float offset, float speed) {
    ZoomBy(CameraManager(), offset, speed);
}
