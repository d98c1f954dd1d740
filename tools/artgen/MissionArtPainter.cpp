/*
 * Paints ten framed landscape pictures, one for each pairing of two islands with five kinds of
 * ground. Paint holds the colours and features of the grounds and hands each one to HuntGround
 * with a seed of its own. HuntGround paints strictly from back to front: sky, hills, water, trees,
 * rocks, tracks and finally the border. The seed shifts the cloud, the hill lines and the trees by
 * plain arithmetic, without a random source, so repeated runs give the same pictures.
 */
#include "tools/artgen/MissionArtPainter.h"

#include <cmath>
#include <string>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using PC = PanelCanvas;

// Paint fills this by position, so a change in the order of the fields has to be made in its table
// as well.
struct Ground {
    Color skyTop, skyLow, landTop, landLow;
    bool shore;  // water in the foreground
    int trees;   // pines on the hills
    bool rocks;
};

// Draws a trunk and three cones from the top down, each wider and lower than the last. With a
// height of 40 the cones start 40, 31.2 and 22.4 above the base and are 16.8 high, so each
// overlaps the one before. The lowest ends 5.6 above the base and hides the top of the 10 pixel
// trunk.
void Pine(PanelCanvas& canvas, float x, float base, float height, Color leaf) {
    canvas.Fill(PC::Box(x - 2.5f, base - height * 0.25f, x + 2.5f, base), Color{96, 62, 36, 255});
    for (int tier = 0; tier < 3; ++tier) {
        const float top = base - height + static_cast<float>(tier) * height * 0.22f;
        const float half = height * (0.22f + 0.08f * static_cast<float>(tier));
        const std::vector<PanelPoint> cone = {
            {x, top}, {x + half, top + height * 0.42f}, {x - half, top + height * 0.42f}};
        canvas.Fill(PC::Polygon(cone), PC::Linear({x, top}, PC::Mix(leaf, Color{255, 255, 255, 255}, 0.2f),
                                                  {x, top + height * 0.42f}, leaf));
        canvas.Fill(PC::Outline(PC::Polygon(cone), 1.2f), Color{24, 48, 30, 255});
    }
}

// One pad with three toes above it; y points down here, so the toes subtract from it. Their
// offsets and radii are multiples of the size, which keeps the print's proportions as the trail
// shrinks.
void Track(PanelCanvas& canvas, PanelPoint at, float size) {
    const Color mark{70, 46, 30, 230};
    canvas.Fill(PC::Circle(at, size), mark);
    for (int toe = -1; toe <= 1; ++toe)
        canvas.Fill(
            PC::Circle({at.x + static_cast<float>(toe) * size * 0.9f, at.y - size * 1.3f}, size * 0.42f),
            mark);
}

engine::Image HuntGround(const Ground& g, int seed) {
    // Starts fully clear, so the corners outside the rounded frame stay transparent.
    engine::Image image(MissionArtPainter::Width, MissionArtPainter::Height, {255, 255, 255, 0});
    PanelCanvas canvas(image);
    const float w = static_cast<float>(MissionArtPainter::Width);
    const float h = static_cast<float>(MissionArtPainter::Height);
    const PanelShape frame = PC::Box(3.0f, 3.0f, w - 3.0f, h - 3.0f, 14.0f);
    canvas.Fill(frame, PC::Linear({0.0f, 3.0f}, g.skyTop, {0.0f, h * 0.6f}, g.skyLow));
    // The sun and a cloud.
    canvas.Glow(PC::Circle({w * 0.78f, h * 0.22f}, 14.0f), 16.0f, Color{255, 240, 180, 160});
    canvas.Fill(PC::Circle({w * 0.78f, h * 0.22f}, 14.0f), Color{255, 236, 160, 255});
    // The remainder puts the cloud at x = 64, 96 or 128.
    const float cloudX = w * (0.2f + 0.1f * static_cast<float>(seed % 3));
    canvas.Fill(
        PC::Either(PC::Circle({cloudX, h * 0.2f}, 11.0f), PC::Circle({cloudX + 16.0f, h * 0.18f}, 14.0f)),
        Color{250, 252, 255, 230});
    // Far hills, then the near land.
    const float phase = static_cast<float>(seed) * 0.9f;
    // The ridge is sampled at nine points from x = 0 to the full width, a little beyond the frame,
    // and intersecting with the frame trims the excess.
    std::vector<PanelPoint> far = {{3.0f, h}, {3.0f, h * 0.5f}};
    for (int i = 0; i <= 8; ++i) {
        const float x = w * static_cast<float>(i) / 8.0f;
        far.push_back({x, h * (0.46f + 0.07f * std::sin(phase + static_cast<float>(i) * 1.3f))});
    }
    far.push_back({w - 3.0f, h});
    // Mixing the land with the low sky colour makes these hills look hazy and distant.
    canvas.Fill(PC::Both(PC::Polygon(far), frame),
                PC::Linear({0.0f, h * 0.4f}, PC::Mix(g.landTop, g.skyLow, 0.45f), {0.0f, h},
                           PC::Mix(g.landLow, g.skyLow, 0.3f)));
    std::vector<PanelPoint> near = {{3.0f, h}, {3.0f, h * 0.66f}};
    for (int i = 0; i <= 8; ++i) {
        const float x = w * static_cast<float>(i) / 8.0f;
        // Another phase and step than the far ridge keeps the two lines from running parallel.
        // This ridge stays between 0.59 and 0.69 of the height, below the far one's 0.39 to 0.53.
        near.push_back({x, h * (0.64f + 0.05f * std::sin(phase * 1.7f + static_cast<float>(i) * 0.8f))});
    }
    near.push_back({w - 3.0f, h});
    canvas.Fill(PC::Both(PC::Polygon(near), frame),
                PC::Linear({0.0f, h * 0.6f}, g.landTop, {0.0f, h}, g.landLow));
    if (g.shore) {
        const PanelShape water = PC::Both(PC::Box(3.0f, h * 0.84f, w - 3.0f, h), frame);
        canvas.Fill(water, PC::Linear({0.0f, h * 0.84f}, Color{90, 170, 220, 255}, {0.0f, h},
                                      Color{30, 90, 160, 255}));
        for (int i = 0; i < 5; ++i) {
            const float x = 30.0f + 60.0f * static_cast<float>(i);
            canvas.Fill(PC::Line({{x, h * 0.9f}, {x + 18.0f, h * 0.9f}}, 2.0f), Color{220, 240, 255, 200});
        }
    }
    for (int i = 0; i < g.trees; ++i) {
        // Even spacing plus 0 to 10 pixels from the seed. With seed 2 the first tree gets 14 % 11
        // = 3 extra pixels.
        const float x =
            w * (0.08f + 0.13f * static_cast<float>(i)) + static_cast<float>((seed * 7 + i * 13) % 11);
        Pine(canvas, x, h * (0.66f + 0.03f * static_cast<float>(i % 2)),
             34.0f + static_cast<float>((i * 5 + seed) % 12), Color{44, 110, 62, 255});
    }
    if (g.rocks) {
        for (int i = 0; i < 3; ++i) {
            const float x = w * (0.55f + 0.12f * static_cast<float>(i));
            // The radius of 8 is half the rock's height of 16, so its ends are fully round.
            const PanelShape rock = PC::Box(x - 12.0f, h * 0.7f - 10.0f, x + 12.0f, h * 0.7f + 6.0f, 8.0f);
            canvas.Fill(rock, PC::Linear({x, h * 0.7f - 10.0f}, Color{176, 172, 166, 255},
                                         {x, h * 0.7f + 6.0f}, Color{106, 100, 96, 255}));
            canvas.Fill(PC::Outline(rock, 1.5f), Color{56, 52, 50, 255});
        }
    }
    // The trail of tracks from the front into the ground.
    for (int i = 0; i < 6; ++i) {
        // Runs from 0 to 5/6. The prints climb the picture and shrink from 4 to 2.5 pixels, which
        // gives depth, while the side alternates like steps.
        const float t = static_cast<float>(i) / 6.0f;
        const float side = (i % 2 == 0) ? -7.0f : 7.0f;
        Track(canvas, {w * (0.2f + 0.35f * t) + side, h * (0.95f - 0.22f * t) - (g.shore ? 12.0f : 0.0f)},
              4.0f - 1.8f * t);
    }
    // The dark band runs from 2 pixels outside the frame's edge to 1 inside, and the gold band
    // then covers the inner 4 pixels. Both come last to hide the cut edges of the scenery.
    canvas.Fill(PC::Outline(PC::Grown(frame, 2.0f), 3.0f), Color{38, 36, 30, 255});
    canvas.Fill(PC::Outline(frame, 4.0f), Color{230, 200, 130, 255});
    return image;
}

}  // namespace

std::vector<PortraitPicture> MissionArtPainter::Paint() {
    // Meadow, forest, coast, rocky highland and dusk marsh, in the order of the layouts' areas.
    const Ground grounds[5] = {
        {{132, 196, 240, 255},
         {206, 232, 246, 255},
         {150, 204, 100, 255},
         {78, 140, 60, 255},
         false,
         2,
         false},
        {{110, 170, 222, 255}, {190, 222, 236, 255}, {92, 156, 78, 255}, {44, 96, 46, 255}, false, 6, false},
        {{120, 190, 240, 255},
         {214, 238, 250, 255},
         {232, 212, 156, 255},
         {196, 166, 110, 255},
         true,
         1,
         true},
        {{150, 180, 220, 255},
         {220, 226, 236, 255},
         {150, 160, 120, 255},
         {100, 104, 86, 255},
         false,
         2,
         true},
        {{236, 150, 110, 255}, {250, 206, 150, 255}, {120, 150, 90, 255}, {60, 90, 60, 255}, true, 3, false},
    };
    std::vector<PortraitPicture> pictures;
    // Both islands use the same five grounds and differ only by the seed, which runs from 1 to 10.
    // Island 1, area 3 takes entry 2 with seed 8, while island 0 draws that ground with seed 3.
    // The areas count from 1 because the number goes into the name.
    for (int island = 0; island <= 1; ++island) {
        for (int area = 1; area <= 5; ++area) {
            const std::string name = "HuntAreaBg_" + std::to_string(island) + "_" + std::to_string(area);
            pictures.push_back(
                {"Art/HuntAreaBg/" + name + ".png", HuntGround(grounds[area - 1], island * 5 + area)});
        }
    }
    return pictures;
}

}  // namespace artgen
