#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/render/CameraCanvasSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix4x4.h"

namespace engine {
class RenderDevice;
}

namespace engine::ui {

class Canvas;

// Draws the root canvases to a render device, bottom canvas first. Attach draws every frame in
// FramePhase::Render (hooks of a phase run in the order they were added, so attach after the world
// renderer to draw over it). The device must outlive this renderer.
class UiRenderer : private CameraCanvasSource {
public:
    explicit UiRenderer(RenderDevice& device);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Attach();
    // Draws with SceneRenderer's world (when it draws into this renderer's device): cameras draw the
    // canvases drawn by cameras (Canvas::DrawnByCameras) among their renderers, and the others draw
    // right after the world.
    void AttachAfterWorld();
    void Detach();
    bool Attached() const { return hook_ >= 0 || afterWorld_.Connected(); }

    // Draws every root canvas now.
    void Render();
    void RenderCanvas(Canvas& canvas);
    // Graphics drawn by the last Render (or the last frame drawn with the world).
    int LastGraphicCount() const { return graphicCount_; }

private:
    // After the world: the canvases the cameras did not draw.
    void RenderOverlays();
    void CollectCanvases(std::vector<Entry>& out) override;
    int CanvasOf(const Renderer& renderer) override;
    void DrawCanvas(RenderDevice& device, const Camera& camera, int index) override;

    void AppendCanvas(Canvas& canvas);
    void AppendCanvas(Canvas& canvas, const Matrix4x4& screenFromRoot);
    void Submit();

    RenderDevice& device_;
    DrawList list_;
    int hook_ = -1;
    ScopedConnection afterWorld_;
    int graphicCount_ = 0;
    // The canvases collected for the cameras this frame (by entry index).
    std::vector<Canvas*> cameraCanvases_;
};

}  // namespace engine::ui
