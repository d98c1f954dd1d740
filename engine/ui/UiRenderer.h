#pragma once

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

namespace engine {
class RenderDevice;
}

namespace engine::ui {

class Canvas;

// Draws the root canvases to a render device, bottom canvas first. Attach draws every frame in
// FramePhase::Render (hooks of a phase run in the order they were added, so attach after the world
// renderer to draw over it). The device must outlive this renderer.
class UiRenderer {
public:
    explicit UiRenderer(RenderDevice& device);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Attach();
    // Draws every frame right after SceneRenderer's world (when it draws into this renderer's device).
    void AttachAfterWorld();
    void Detach();
    bool Attached() const { return hook_ >= 0 || afterWorld_.Connected(); }

    // Draws every root canvas now.
    void Render();
    void RenderCanvas(Canvas& canvas);
    // Graphics drawn by the last Render.
    int LastGraphicCount() const { return graphicCount_; }

private:
    void AppendCanvas(Canvas& canvas);
    void Submit();

    RenderDevice& device_;
    DrawList list_;
    int hook_ = -1;
    ScopedConnection afterWorld_;
    int graphicCount_ = 0;
};

}  // namespace engine::ui
