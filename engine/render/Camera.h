#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/core/Behaviour.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

// A view into the world. Cameras draw in depth order (lower first); a camera draws the renderers
// whose object layer is in its culling mask. Screen points are pixels from the bottom-left, y up.
class Camera : public Behaviour {
public:
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClip_; }
    float FarClipPlane() const { return farClip_; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        nearClip_ = nearPlane;
        farClip_ = farPlane;
    }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0; }
    CameraClear ClearMode() const { return clear_; }
    void SetClearMode(CameraClear clear) { clear_ = clear; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // Normalised viewport within the screen (0..1, from the bottom-left).
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect viewport) { viewport_ = viewport; }
    // A render target (RenderDevice::CreateRenderTarget) to draw into instead of the screen; null = screen.
    const std::shared_ptr<Texture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { target_ = std::move(target); }

    // The projection for a screen of this size (defaults to the platform screen).
    CameraView View(float screenWidth, float screenHeight) const;
    CameraView View() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* Main();
    // Enabled cameras sorted by depth (stable).
    static std::vector<Camera*> AllByDepth();
    // The same into `out` (its storage reused).
    static void AllByDepth(std::vector<Camera*>& out);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    float depth_ = 0.0f;
    uint32_t cullingMask_ = 0xffffffffu;
    CameraClear clear_ = CameraClear::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    Rect viewport_{0, 0, 1, 1};
    std::shared_ptr<Texture> target_;
};

}  // namespace engine
