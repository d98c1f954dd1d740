/*
 * Times two parts of drawing on the CPU side: filling, submitting and presenting a frame of
 * textured quads on an off-screen device, and laying out a thousand text labels. The layout
 * routine takes the font by reference, so the TrueType and fixed-width runs do the same work on
 * the same labels.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {
namespace {

// 500 textured 64x32 quads over a 1280x720 off-screen frame, one draw list, one texture; the
// argument turns them (1) or keeps them axis-aligned (0).
void BM_Offscreen500TexturedQuads(benchmark::State& state) {
    bool turned = state.range(0) != 0;
    auto device = SdlRenderDevice::CreateOffscreen(1280, 720);
    Image picture(64, 64, Color32{200, 120, 40, 255});
    auto texture = device->CreateTexture(picture);
    DrawList list;
    // Layout space is y up; device pixels are y down.
    Matrix4x4 flip = Matrix4x4::Translate({0, 720, 0}) * Matrix4x4::Scale({1, -1, 1});
    for (auto _ : state) {
        list.Clear();
        list.SetTexture(texture.get());
        for (int i = 0; i < 500; ++i) {
            // The moduli are the frame less the quad, 1280 - 64 and 720 - 32, so an unturned quad
            // stays inside the frame. For i = 23, x is 1219 % 1216 = 3 and y is 667.
            float x = static_cast<float>((i * 53) % 1216);
            float y = static_cast<float>((i * 29) % 688);
            // The quad's rectangle is centred on the origin, so it turns about its middle; adding
            // 32 and 16 puts its corner back at x, y. Angles run from 0 to 30 degrees in steps of
            // 5, so every seventh quad stays straight even when turned.
            Matrix4x4 placed =
                flip * Matrix4x4::Affine2D({x + 32, y + 16}, turned ? static_cast<float>(i % 7) * 5.0f : 0.0f,
                                           {1, 1});
            SpriteGeometry::AppendSimple(list.MeshToAppend(), placed, Rect{-32, -16, 64, 32},
                                         Rect{0, 0, 1, 1}, Color32{255, 255, 255, 230});
        }
        device->Clear(Color::Black());
        list.Submit(*device);
        device->Present();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Offscreen500TexturedQuads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (int i = 0; i < 1000; ++i) {
        // Cycles through three kinds of label: colour markup, Chinese text and a line long enough
        // to wrap.
        labels.push_back(i % 3 == 0 ? "Score <color=#FFCC00>" + std::to_string(i * 137) + "</color>"
                         : i % 3 == 1
                             ? "歌曲 " + std::to_string(i) + " 的名字"
                             : "A longer label that wraps inside its box number " + std::to_string(i));
    }
    return labels;
}

void LayoutLabels(benchmark::State& state, Font& font) {
    std::vector<std::string> labels = Labels();
    TextSettings settings{.fontSize = 28, .alignment = TextAnchor::MiddleCenter, .wrap = true};
    // Reused for all labels, so storage it keeps can serve the next layout.
    TextLayoutResult result;
    for (auto _ : state) {
        for (const std::string& label : labels) {
            TextLayout::Layout(font, label, settings, Rect{0, 0, 300, 80}, result);
            benchmark::DoNotOptimize(result.preferredWidth);
        }
    }
    // Must match the number of labels that Labels() makes.
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_Layout1000Labels_TrueType(benchmark::State& state) {
    auto font = TrueTypeFont::LoadDefault();
    LayoutLabels(state, *font);
}
BENCHMARK(BM_Layout1000Labels_TrueType)->Unit(benchmark::kMillisecond);

void BM_Layout1000Labels_FixedWidth(benchmark::State& state) {
    FixedWidthFont font;
    LayoutLabels(state, font);
}
BENCHMARK(BM_Layout1000Labels_FixedWidth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
