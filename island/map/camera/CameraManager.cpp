/*
 * Holds the view as a follow target and an orthographic size on the rig, which passes them to the
 * rendering camera when it is applied. Start places the target and the rig, picks the size and
 * puts both machines in Idle. After that Update ticks the machines, whose states call back into
 * MoveTarget and SetSize to change the view and into SetPanState and SetZoomState to replace
 * themselves. Without a rig, reads of the view give zero or null and moves do nothing.
 */
#include "island/map/camera/CameraManager.h"

#include <algorithm>
#include <memory>

#include "core/scenes/SceneChangeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tween/TransformTween.h"
#include "island/map/camera/CameraStates.h"
#include "player/map/MapManager.h"

// The cast gives null for no state as well as for a state of another type, so both read as None.
ePanCameraState PanCameraStateContext::GetState() const {
    const auto* state = dynamic_cast<const IPanCameraState*>(State());
    return state != nullptr ? state->State() : ePanCameraState::None;
}

eZoomCameraState ZoomCamertaStateContext::GetState() const {
    const auto* state = dynamic_cast<const IZoomCameraState*>(State());
    return state != nullptr ? state->State() : eZoomCameraState::None;
}

engine::Camera* CameraManager::CameraMain() const {
    return CameraRig ? CameraRig->Output.Get() : nullptr;
}

// Below 1 when zoomed in, which slows panning: size 5.0 against a default of 8.5 gives about 0.59.
float CameraManager::CameraSizeRate() const {
    return DefaultCameraSize > 0.0f ? NowSize() / DefaultCameraSize : 1.0f;
}

engine::Vector3 CameraManager::NowPos() const {
    return CameraRig ? CameraRig->GetTransform().Position() : engine::Vector3{};
}

float CameraManager::NowSize() const {
    return CameraRig ? CameraRig->OrthographicSize : 0.0f;
}

engine::Vector3 CameraManager::TargetPos() const {
    if (!CameraRig || !CameraRig->Follow)
        return {};
    return CameraRig->Follow->GetTransform().Position();
}

void CameraManager::SetPanState(ePanCameraState state, const std::vector<std::any>& arguments) {
    switch (state) {
        case ePanCameraState::Pan: {
            // The pointer form of any_cast gives null on another type instead of throwing; last
            // then keeps its default and the first pan step measures its travel from there.
            engine::Vector3 last;
            if (!arguments.empty()) {
                if (const auto* position = std::any_cast<engine::Vector3>(&arguments.front()))
                    last = *position;
            }
            PanCameraStateContext_.SetState(std::make_shared<PanCameraState_Pan>(*this, last));
            break;
        }
        case ePanCameraState::Idle:
            PanCameraStateContext_.SetState(std::make_shared<PanCameraState_Idle>(*this));
            break;
        default:
            break;
    }
}

void CameraManager::SetZoomState(eZoomCameraState state, const std::vector<std::any>&) {
    switch (state) {
        case eZoomCameraState::Zoom:
            ZoomCamertaStateContext_.SetState(std::make_shared<ZoomCameraState_Zoom>(*this));
            break;
        case eZoomCameraState::Idle:
            ZoomCamertaStateContext_.SetState(std::make_shared<ZoomCameraState_Idle>(*this));
            break;
        default:
            break;
    }
}

engine::Vector3 CameraManager::MousePosToWorldPos() const {
    engine::Camera* camera = CameraMain();
    const engine::Vector2 mouse = engine::Input::MousePosition();
    return camera != nullptr ? camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f}) : engine::Vector3{};
}

void CameraManager::TweenCamera(engine::Vector3 targetPos, float duration) {
    // The earlier tween is killed first, even when there is no target, so two tweens never pull
    // the target at once.
    TweenerMoveCamera.Kill(false);
    if (!CameraRig || !CameraRig->Follow)
        return;
    TweenerMoveCamera = engine::TransformTween::Move(*CameraRig->Follow, targetPos, duration);
    TweenerMoveCamera.SetTarget(Lifetime());
}

engine::Vector3 CameraManager::StartPosition(int mapID) const {
    if (DefaultPos.empty())
        return {0.0f, 0.0f, -10.0f};
    // An island beyond the list starts where the first one does.
    const bool known = mapID >= 0 && static_cast<size_t>(mapID) < DefaultPos.size();
    // A negative id also takes entry 0: with four entries, 3 gives the last one, while 4 and -1
    // give the first.
    return DefaultPos[known ? static_cast<size_t>(mapID) : 0];
}

void CameraManager::MoveTarget(engine::Vector3 offset) {
    if (!CameraRig || !CameraRig->Follow)
        return;
    engine::Transform& target = CameraRig->Follow->GetTransform();
    engine::Vector3 position = target.Position() + offset;
    // Only x and y are bounded: at the default bounds a target at x 12.0 moved by 0.5 stops at
    // 12.2, and z takes the offset as it is.
    position.x = std::clamp(position.x, BoundX[0], BoundX[1]);
    position.y = std::clamp(position.y, BoundY[0], BoundY[1]);
    target.SetPosition(position);
}

// Writes only the rig's field; the camera shows the new size at the rig's next Apply.
void CameraManager::SetSize(float size) {
    if (CameraRig)
        CameraRig->OrthographicSize = std::clamp(size, ZoomBounds[0], ZoomBounds[1]);
}

void CameraManager::Start() {
    if (CameraRig) {
        // Must be read before the size is overwritten below, or CameraSizeRate would measure
        // against the restored size.
        DefaultCameraSize = CameraRig->OrthographicSize;
        const engine::Vector3 start = StartPosition(MapManager::NowMapID());
        // The target has to move before the rig does: ForceCameraPosition ends in Apply, which
        // would pull the rig back to the target's old x and y.
        if (CameraRig->Follow)
            CameraRig->Follow->GetTransform().SetPosition({start.x, start.y, 0.0f});
        CameraRig->ForceCameraPosition(start, engine::Quaternion::Identity());
        const float last = SceneChangeData::CameraLastSize;
        // A stored size of 0 counts as none and opens at the upper zoom bound.
        CameraRig->OrthographicSize = last != 0.0f ? last : ZoomBounds[1];
        // ForceCameraPosition applied the old size, so the new one needs a second pass.
        CameraRig->Apply();
    }
    SetPanState(ePanCameraState::Idle);
    SetZoomState(eZoomCameraState::Idle);
}

void CameraManager::Update() {
    PanCameraStateContext_.StateUpdate();
    // Read after the tick, so PanState reports a change made by this frame's input.
    panState_ = PanCameraStateContext_.GetState();
    ZoomCamertaStateContext_.StateUpdate();
    zoomState_ = ZoomCamertaStateContext_.GetState();
}
