#include "engine/ui/UiRenderer.h"

#include "engine/base/FrameHooks.h"
#include "engine/render/RenderDevice.h"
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
    afterWorld_ = SceneRenderer::AfterWorld().Connect([this](RenderDevice& device) {
        if (&device == &device_)
            Render();
    });
}

void UiRenderer::Detach() {
    afterWorld_.Disconnect();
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
    PixelSize output = device_.OutputSize();
    Vector2 screen = canvas.ScreenSize();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    float scaleX = static_cast<float>(output.width) / screen.x;
    float scaleY = static_cast<float>(output.height) / screen.y;
    Matrix4x4 deviceFromScreen = Matrix4x4::Translate({0.0f, static_cast<float>(output.height), 0.0f}) *
                                 Matrix4x4::Scale({scaleX, -scaleY, 1.0f});
    CanvasTraversal::Walk(canvas, [&](GameObject& object, const CanvasNodeState& state) {
        const Mask* mask = nullptr;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            if (auto* found = dynamic_cast<Mask*>(&object.GetComponentAt(i)))
                mask = found;
        }
        bool hideGraphic = mask != nullptr && mask->Enabled() && !mask->ShowMaskGraphic();
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.GetComponentAt(i));
            if (graphic == nullptr || !graphic->IsActiveAndEnabled() || hideGraphic)
                continue;
            if (state.clip) {
                const Rect& clip = *state.clip;
                if (clip.width <= 0 || clip.height <= 0)
                    continue;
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
    list_.SetClipRect(std::nullopt);
}

}  // namespace engine::ui
