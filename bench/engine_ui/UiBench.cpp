/*
 * Times the UI at three depths: drawing a canvas of panels into an off-screen surface, producing
 * the same canvas for a device that draws nothing, and laying out 1,000 labels with and without
 * changes. Each benchmark boots its own headless engine, builds its objects under a canvas and
 * only then enters the timed loop. The engine scope is the first local in each, so it is destroyed
 * last, after any renderer and device declared below it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

// Boots a headless engine for the scene objects and shuts it down with the benchmark.
class EngineScope {
public:
    // One frame runs before a benchmark creates its objects, which keeps the engine's first frame
    // out of the measured loops.
    EngineScope() {
        engine_.Init(std::make_unique<HeadlessBackend>(1.0 / 60.0, ScreenSize{1280, 720}));
        engine_.RunFrame();
    }
    ~EngineScope() { engine_.Shutdown(); }

private:
    Engine engine_;
};

// 500 widgets: 100 panels, each with an image, a button image and a label, plus a radial fill and a
// sliced frame (the last two without sprites draw as plain quads and fills).
GameObject& BuildWidgetCanvas() {
    // Each of the 100 passes creates five objects (panel, button, label, fill, frame), which gives
    // the 500. The button, fill and frame are children of the panel, and the label is a child of
    // the button.
    GameObject& root = GameObject::CreateUI("Canvas");
    root.AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        GameObject& panel = GameObject::CreateUI("Panel", &root);
        RectTransform& rect = *panel.GetRectTransform();
        // Lays the panels out in a grid of ten columns and ten rows. Panel 37 is column 7, row 3,
        // at x = -600 + 840 = 240 and y = -330 + 210 = -120. The 120 by 70 pitch exceeds the 110
        // by 60 panel size, so neighbours stay 10 units apart.
        rect.SetAnchoredPosition(
            {-600.0f + 120.0f * static_cast<float>(i % 10), -330.0f + 70.0f * static_cast<float>(i / 10)});
        rect.SetSizeDelta({110, 60});
        panel.AddComponent<Image>().SetColor(Color{0.2f, 0.3f, 0.4f, 1});
        GameObject& button = GameObject::CreateUI("Button", &panel);
        button.GetRectTransform()->SetSizeDelta({80, 24});
        button.AddComponent<Image>().SetColor(Color::Red());
        button.AddComponent<Button>();
        GameObject& label = GameObject::CreateUI("Label", &button);
        label.GetRectTransform()->SetSizeDelta({80, 24});
        Text& text = label.AddComponent<Text>();
        text.SetText("Item " + std::to_string(i));
        text.SetFontSize(14);
        GameObject& fill = GameObject::CreateUI("Fill", &panel);
        fill.GetRectTransform()->SetSizeDelta({20, 20});
        Image& radial = fill.AddComponent<Image>();
        radial.SetType(Image::Type::Filled);
        radial.SetFillAmount(0.6f);
        GameObject& frame = GameObject::CreateUI("Frame", &panel);
        frame.GetRectTransform()->SetSizeDelta({110, 60});
        frame.AddComponent<Image>().SetType(Image::Type::Sliced);
    }
    return root;
}

void BM_RenderWidgetCanvasOffscreen(benchmark::State& state) {
    EngineScope scope;
    auto device = SdlRenderDevice::CreateOffscreen(1280, 720);
    // Without a surface the run is reported as skipped, and the return comes before the canvas and
    // the renderer exist.
    if (!device) {
        state.SkipWithError("no off-screen device");
        return;
    }
    BuildWidgetCanvas();
    UiRenderer renderer(*device);
    // The layout pass runs once outside the loop, so the iterations time clearing and rendering
    // only.
    Canvas::UpdateAll();
    for (auto _ : state) {
        device->Clear(Color::Black());
        renderer.Render();
    }
    state.counters["graphics"] = renderer.LastGraphicCount();
}
BENCHMARK(BM_RenderWidgetCanvasOffscreen)->Unit(benchmark::kMillisecond);

// The same canvas into a device that draws nothing: the UI's own cost (traversal, geometry, text).
void BM_BuildWidgetCanvasGeometry(benchmark::State& state) {
    EngineScope scope;
    NullRenderDevice device({1280, 720});
    BuildWidgetCanvas();
    UiRenderer renderer(device);
    Canvas::UpdateAll();
    for (auto _ : state)
        renderer.Render();
    // The division treats the device's triangle count as a running total over the loop: 6,000
    // triangles after 3 iterations would be reported as 2,000.
    state.counters["triangles/frame"] =
        static_cast<double>(device.Stats().triangles) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildWidgetCanvasGeometry)->Unit(benchmark::kMicrosecond);

void BM_LayoutThousandLabels(benchmark::State& state) {
    EngineScope scope;
    GameObject& root = GameObject::CreateUI("Canvas");
    root.AddComponent<Canvas>();
    GameObject& column = GameObject::CreateUI("Column", &root);
    // The height leaves room for all labels: 999 gaps of 2 units take 1,998, so about 18 units
    // remain for each of the 1,000 labels.
    column.GetRectTransform()->SetSizeDelta({400, 20000});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetControlChildHeight(true);
    group.SetControlChildWidth(true);
    group.SetChildForceExpandWidth(true);
    group.SetSpacing(2);
    std::vector<Text*> labels;
    for (int i = 0; i < 1000; ++i) {
        GameObject& label = GameObject::CreateUI("Label", &column);
        Text& text = label.AddComponent<Text>();
        text.SetText("Label number " + std::to_string(i) + " with <color=#FF0000>rich</color> text");
        text.SetFontSize(16);
        labels.push_back(&text);
    }
    int round = 0;
    for (auto _ : state) {
        // Change every text so each label lays out anew.
        ++round;
        // The size alternates between 17 and 16. Round 1 gives 17, which already differs from the
        // 16 set at creation, so the first iteration changes every text too.
        for (Text* text : labels)
            text->SetFontSize(16 + (round & 1));
        LayoutRebuilder::Rebuild(column);
        // Reading each label's character layout inside the loop puts that work in the measured
        // time, along with the rebuild of the column.
        for (Text* text : labels)
            benchmark::DoNotOptimize(text->Layout().characters.size());
    }
}
BENCHMARK(BM_LayoutThousandLabels)->Unit(benchmark::kMillisecond);

// The frame's layout pass when nothing changed (measurements come from the labels' caches).
void BM_LayoutThousandLabelsUnchanged(benchmark::State& state) {
    EngineScope scope;
    GameObject& root = GameObject::CreateUI("Canvas");
    root.AddComponent<Canvas>();
    GameObject& column = GameObject::CreateUI("Column", &root);
    column.GetRectTransform()->SetSizeDelta({400, 20000});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetControlChildHeight(true);
    group.SetControlChildWidth(true);
    group.SetChildForceExpandWidth(true);
    for (int i = 0; i < 1000; ++i) {
        GameObject& label = GameObject::CreateUI("Label", &column);
        label.AddComponent<Text>().SetText("Label number " + std::to_string(i));
    }
    // This first pass absorbs the initial layout; without it the first timed iteration would pay
    // for all 1,000 labels. The labels here are plain text without the size and spacing set in the
    // previous benchmark, so the two results differ by more than the caching.
    Canvas::UpdateAll();
    for (auto _ : state)
        Canvas::UpdateAll();
}
BENCHMARK(BM_LayoutThousandLabelsUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::ui
