#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Matrix4x4.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace engine::ui {

// The root of a UI tree, on an object made with GameObject::CreateUI. Root canvases (no canvas above
// them) draw their active descendants in sibling order, depth first; canvases are ordered by sorting
// layer, then sort order (higher draws later, on top). A canvas below another canvas is part of the
// outer one.
//   ScreenSpaceOverlay: the root rectangle covers the screen, sized screen / scale factor (scale from
//     a CanvasScaler on the same object, else 1); drawn after the world, over every camera.
//   ScreenSpaceCamera: laid out like an overlay, but drawn by its scene camera (WorldCamera) among
//     that camera's renderers, at its plane distance; without a camera it draws as an overlay.
//   WorldSpace: the root is placed by its transform in the world and drawn through the cameras that
//     see its layer, by its depth among their renderers; its camera is the one raycasts look through.
// Renderers under a camera or world canvas are drawn with it (see SceneRenderer).
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    using CameraProvider = std::function<CameraView()>;
    using CameraFinder = std::function<Camera*()>;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // The view of camera and world canvases, without a scene camera.
    void SetCamera(CameraProvider camera) {
        camera_ = std::move(camera);
        findCamera_ = nullptr;
    }
    // A scene camera (its view while it lives; the identity view after).
    void SetCamera(Camera& camera);
    // The scene camera `find` returns at each use (the identity view while it returns null).
    void SetCamera(CameraFinder find);
    bool HasCamera() const { return static_cast<bool>(camera_); }
    // The scene camera set, while it lives; null for none or a bare view.
    Camera* WorldCamera() const { return findCamera_ ? findCamera_() : nullptr; }
    // Drawn by scene cameras among their renderers: a camera canvas with a scene camera, a world
    // canvas. The others draw after the world.
    bool DrawnByCameras() const;
    // How far in front of its camera a camera canvas is drawn (its depth among the renderers).
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // Raycasts (pointer targets) find graphics of this canvas; on by default.
    bool RaycastEnabled() const { return raycastEnabled_; }
    void SetRaycastEnabled(bool enabled) { raycastEnabled_ = enabled; }

    // Screen size in pixels: the platform's unless overridden.
    Vector2 ScreenSize() const;
    void OverrideScreenSize(std::optional<Vector2> size) { screenSizeOverride_ = size; }
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    RectTransform& GetRectTransform() const;

    // Sizes the root rectangle for the screen (screen-space canvases).
    void Refresh();
    // Root space (the root's pivot at the origin) to screen pixels (y up); may be projective.
    Matrix4x4 ScreenFromRoot() const;
    // The same for a world canvas seen through `view` (its viewport in screen pixels).
    Matrix4x4 ScreenFromRootThrough(const CameraView& view) const;

    // The enabled root canvases, in draw order (bottom first). The list is reused between calls.
    static const std::vector<Canvas*>& RootCanvasesInDrawOrder();
    // The root canvas above `object` (itself included), or null.
    static Canvas* RootCanvasOf(const GameObject& object);
    // A rect transform's own space to screen pixels, or nullopt outside an enabled canvas.
    static std::optional<Matrix4x4> ScreenFromLocal(const RectTransform& rect);
    // The point of the rect transform's plane under a screen point, in its own space.
    static std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint);
    // Solves matrix * (x, y, 0) = screen point (with the divide by w) for x and y.
    static std::optional<Vector2> Unproject(const Matrix4x4& screenFromLocal, Vector2 screenPoint);
    // The local matrix of one object (layout position, rotation, scale).
    static Matrix4x4 LocalMatrix(const GameObject& object);
    // Refreshes every root canvas and runs the layout of its tree.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void EnsureHooks();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingLayer_ = 0;
    int sortOrder_ = 0;
    bool raycastEnabled_ = true;
    float planeDistance_ = 100.0f;
    CameraProvider camera_;
    CameraFinder findCamera_;
    std::optional<Vector2> screenSizeOverride_;
};

}  // namespace engine::ui
