/*
 * Turns root canvases into draw-list content and submits it to one device, by one of two routes. A
 * render-phase hook draws every canvas in a single batch, or the world renderer collects the
 * camera-drawn canvases, asks for them by index, and the rest follow after the world. Both routes
 * share the append step, which walks a canvas and lets its visible graphics fill the list. The
 * list is emptied after each submission, while the graphic count runs on through a frame.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/base/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

UiRenderer::UiRenderer(RenderDevice& device) : device_(device) {}

UiRenderer::~UiRenderer() {
    Detach();
}

void UiRenderer::Attach() {
    if (hook_ >= 0)
        return;
    hook_ = FrameHooks::Add(FramePhase::Render, [this] { Render(); });
}

void UiRenderer::AttachAfterWorld() {
    if (afterWorld_.Connected())
        return;
    SceneRenderer::SetCanvasSource(*this, device_);
    afterWorld_ = SceneRenderer::AfterWorld().Connect([this](RenderDevice& device) {
        // The signal passes the device being drawn to, so overlays stay out of worlds drawn into
        // other devices.
        if (&device == &device_)
            RenderOverlays();
    });
}

void UiRenderer::Detach() {
    afterWorld_.Disconnect();
    SceneRenderer::ClearCanvasSource(*this);
    // These are plain pointers from the last collection, so none are kept once detached.
    cameraCanvases_.clear();
    if (hook_ < 0)
        return;
    FrameHooks::Remove(hook_);
    hook_ = -1;
}

void UiRenderer::Render() {
    graphicCount_ = 0;
    const auto& canvases = Canvas::RootCanvasesInDrawOrder();
    for (Canvas* canvas : canvases)
        AppendCanvas(*canvas);
    Submit();
}

// The count is not restarted here, because CollectCanvases did that and the camera-drawn graphics
// are already in it.
void UiRenderer::RenderOverlays() {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (!canvas->DrawnByCameras())
            AppendCanvas(*canvas);
    }
    Submit();
}

void UiRenderer::CollectCanvases(std::vector<Entry>& out) {
    // A frame drawn with the world starts here.
    graphicCount_ = 0;
    out.clear();
    cameraCanvases_.clear();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (!canvas->DrawnByCameras())
            continue;
        Entry entry;
        if (canvas->GetRenderMode() == Canvas::RenderMode::ScreenSpaceCamera) {
            entry.camera = canvas->WorldCamera();
            entry.planeDistance = canvas->PlaneDistance();
        } else {
            entry.position = canvas->GetTransform().Position();
        }
        entry.objectLayer = canvas->GetGameObject().Layer();
        entry.sortingLayer = canvas->SortingLayer();
        entry.sortingOrder = canvas->SortOrder();
        out.push_back(entry);
        // Pushed together with its entry, so an entry's index in out also finds its canvas here.
        cameraCanvases_.push_back(canvas);
    }
}

int UiRenderer::CanvasOf(const Renderer& renderer) {
    if (cameraCanvases_.empty())
        return -1;
    // A renderer belongs to the canvas at the root of its hierarchy; -1 means that root is not
    // among the collected ones.
    Canvas* root = Canvas::RootCanvasOf(renderer.GetGameObject());
    auto found = std::find(cameraCanvases_.begin(), cameraCanvases_.end(), root);
    return found != cameraCanvases_.end() ? static_cast<int>(found - cameraCanvases_.begin()) : -1;
}

void UiRenderer::DrawCanvas(RenderDevice& /*device*/, const Camera& camera, int index) {
    if (index < 0 || index >= static_cast<int>(cameraCanvases_.size()))
        return;
    Canvas& canvas = *cameraCanvases_[static_cast<size_t>(index)];
    canvas.Refresh();
    // A world-space canvas has no fixed place on screen, so its mapping is built from the view of
    // the camera drawing it now.
    if (canvas.GetRenderMode() == Canvas::RenderMode::WorldSpace) {
        Vector2 screen = canvas.ScreenSize();
        AppendCanvas(canvas, canvas.ScreenFromRootThrough(camera.View(screen.x, screen.y)));
    } else {
        AppendCanvas(canvas, canvas.ScreenFromRoot());
    }
    // Submitted at once, not batched, so the canvas lands at its place among the camera's
    // renderers.
    Submit();
}

void UiRenderer::RenderCanvas(Canvas& canvas) {
    graphicCount_ = 0;
    AppendCanvas(canvas);
    Submit();
}

void UiRenderer::Submit() {
    list_.Submit(device_);
    list_.Clear();
}

void UiRenderer::AppendCanvas(Canvas& canvas) {
    canvas.Refresh();
    AppendCanvas(canvas, canvas.ScreenFromRoot());
}

void UiRenderer::AppendCanvas(Canvas& canvas, const Matrix4x4& screenFromRoot) {
    PixelSize output = device_.OutputSize();
    Vector2 screen = canvas.ScreenSize();
    // Also keeps the divisions below from dividing by zero.
    if (screen.x <= 0 || screen.y <= 0)
        return;
    float scaleX = static_cast<float>(output.width) / screen.x;
    float scaleY = static_cast<float>(output.height) / screen.y;
    // Screen y grows upwards and device y downwards, so y is flipped and shifted by the output
    // height. For a 960x540 screen on a 1920x1080 output both scales are 2, and the screen's top
    // edge, y = 540, becomes 1080 - 540 * 2 = 0.
    Matrix4x4 deviceFromScreen = Matrix4x4::Translate({0.0f, static_cast<float>(output.height), 0.0f}) *
                                 Matrix4x4::Scale({scaleX, -scaleY, 1.0f});
    CanvasTraversal::Walk(canvas, screenFromRoot, [&](GameObject& object, const CanvasNodeState& state) {
        const Mask* mask = nullptr;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            if (auto* found = dynamic_cast<Mask*>(&object.GetComponentAt(i)))
                mask = found;
        }
        // Hides only the graphics on the mask's own object; child objects are visited separately
        // and look for their own mask.
        bool hideGraphic = mask != nullptr && mask->Enabled() && !mask->ShowMaskGraphic();
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.GetComponentAt(i));
            if (graphic == nullptr || !graphic->IsActiveAndEnabled() || hideGraphic)
                continue;
            if (state.clip) {
                const Rect& clip = *state.clip;
                if (clip.width <= 0 || clip.height <= 0)
                    continue;
                // The flip makes the clip's upper edge its device y: with screen height 540 and
                // scale 2, a clip at y 100 with height 50 starts at (540 - 150) * 2 = 780 and is
                // 100 high.
                list_.SetClipRect(Rect{clip.x * scaleX, (screen.y - clip.YMax()) * scaleY,
                                       clip.width * scaleX, clip.height * scaleY});
            } else {
                list_.SetClipRect(std::nullopt);
            }
            GraphicDrawContext context{list_, device_, deviceFromScreen * state.screenFromLocal, state.alpha};
            graphic->Populate(context);
            ++graphicCount_;
        }
    });
    // Render gathers several canvases in one list, so the last clip must not carry over to the
    // next.
    list_.SetClipRect(std::nullopt);
}

}  // namespace engine::ui
