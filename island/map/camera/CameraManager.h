#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/base/IStateContext.h"
#include "core/base/IStateObject.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "island/map/camera/CameraRig.h"

enum class ePanCameraState { None = 0, Idle = 1, Pan = 2 };
enum class eZoomCameraState { None = 0, Idle = 1, Zoom = 2 };

class PanCameraStateContext : public IStateContext {
public:
    ePanCameraState GetState() const;
};

class ZoomCamertaStateContext : public IStateContext {
public:
    eZoomCameraState GetState() const;
};

// Moves the island view: a pan machine moves the rig's follow target with a drag (the mouse or one
// finger), a zoom machine changes the rig's orthographic size with the wheel or a pinch of two fingers.
// Both are ticked every frame, pan first; they read the fingers while any touches the screen (or on a
// phone) and the mouse otherwise, and take no input while a popup or a full screen is shown. The target
// stays within the bounds, the size within the zoom bounds; each visit starts at the island's place
// (DefaultPos by island id, entry 0 for an id beyond the list) at the widest view.
class CameraManager : public engine::Behaviour, public IStateObject {
public:
    engine::ObjRef<::CameraRig> CameraRig;
    // Units moved per viewport width (x) and height (y) of pointer travel, at the default size.
    float PanSpeedX = 15.0f;
    float PanSpeedY = 10.0f;
    float ZoomSpeed = 5.0f;
    static constexpr float ZoomSpeed_Touch = 0.01f;
    std::array<engine::Vector2, 2> LastZommPositions{};
    engine::Tween TweenerMoveCamera;
    int TouchID = 0;
    std::array<float, 2> BoundX{-12.2f, 12.2f};
    std::array<float, 2> BoundY{-15.8f, 15.8f};
    std::array<float, 2> ZoomBounds{5.0f, 8.5f};
    float DefaultCameraSize = 8.5f;
    std::vector<engine::Vector3> DefaultPos{
        {-2.0f, -6.5f, -10.0f}, {6.2f, 2.0f, -10.0f}, {-2.0f, -6.5f, -10.0f}, {-2.0f, -6.5f, -10.0f}};

    PanCameraStateContext PanCameraStateContext_;
    ZoomCamertaStateContext ZoomCamertaStateContext_;

    engine::Camera* CameraMain() const;
    ePanCameraState PanState() const { return panState_; }
    eZoomCameraState ZoomState() const { return zoomState_; }
    float CameraSizeRate() const;
    engine::Vector3 NowPos() const;
    float NowSize() const;
    // The follow target's position.
    engine::Vector3 TargetPos() const;

    // Pan takes the first argument (an engine::Vector3) as the last pointer position; Idle takes none;
    // other values do nothing.
    void SetPanState(ePanCameraState state, const std::vector<std::any>& arguments = {});
    void SetZoomState(eZoomCameraState state, const std::vector<std::any>& arguments = {});
    engine::Vector3 MousePosToWorldPos() const;
    // Moves the follow target to the point over `duration` seconds; panning waits while it runs.
    void TweenCamera(engine::Vector3 targetPos, float duration);

    // The start position of an island (DefaultPos, entry 0 for an id it does not hold).
    engine::Vector3 StartPosition(int mapID) const;
    // Moves the follow target by a world offset and clamps it to the bounds.
    void MoveTarget(engine::Vector3 offset);
    // Sets the size within the zoom bounds.
    void SetSize(float size);

protected:
    void Start() override;
    void Update() override;

private:
    ePanCameraState panState_ = ePanCameraState::None;
    eZoomCameraState zoomState_ = eZoomCameraState::None;
};
