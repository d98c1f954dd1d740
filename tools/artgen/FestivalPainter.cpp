/*
 * Paints the wide 400 x 200 scenes and the 128-pixel round icons, and returns them as a list of
 * pictures with their paths. A scene starts as an opaque image, is filled from the background to
 * the foreground and gets its frame last. Two ways of drawing mix on the same image: PanelCanvas
 * fills shapes, while Item and Lantern place ready-made art on it directly, so the order of the
 * calls decides what covers what. Coordinates are pixels with y growing downwards. Nothing here is
 * random, so the layout is the same on each run.
 */
#include "tools/artgen/FestivalPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/ItemArt.h"
#include "tools/artgen/PanelCanvas.h"
#include "tools/artgen/PictureComposer.h"
#include "tools/artgen/TutorialParts.h"
#include "tools/artgen/island/IslandWidgetPainter.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr float kW = 400.0f;
constexpr float kH = 200.0f;
constexpr int kIcon = 128;
constexpr Color kOutline{30, 22, 40, 255};

// Centres the item on `at`. The art is painted at the truncated size on a clear scratch image and
// then placed at the exact size, so a fractional size would stretch it slightly; the callers here
// pass whole numbers.
void Item(engine::Image& image, int itemID, P at, float size) {
    engine::Image icon(static_cast<int>(size), static_cast<int>(size), {0, 0, 0, 0});
    ItemArt::PaintItem(icon, 0, 0, static_cast<int>(size), itemID);
    PictureComposer::Place(image, icon, at.x - size / 2, at.y - size / 2, size, size);
}

void Lantern(engine::Image& image, P at, float size, float opacity = 1.0f) {
    // Painted on the first call and kept, since the night scene alone places it seven times; later
    // calls just scale this one picture.
    static const engine::Image lantern = IslandWidgetPainter::Paint("Festival");
    PictureComposer::Place(image, lantern, at.x - size / 2, at.y - size / 2, size, size, opacity);
}

// `base` is the middle of the fire's foot, and the tips rise by fractions of `size`: with a base
// at y 176 and a size of 34 the tallest tip reaches 176 - 1.2 * 34, about 135.
void Flames(PanelCanvas& canvas, P base, float size) {
    canvas.Glow(C::Circle({base.x, base.y - size * 0.5f}, size * 0.5f), size, Color{255, 170, 60, 150});
    // Steps from -1 to 1, which gives two mirrored logs that cross; they go in before the flames
    // so that the fire burns over them.
    for (int log = -1; log <= 1; log += 2)
        canvas.Fill(C::Line({{base.x - size * 0.7f * log, base.y + size * 0.15f},
                             {base.x + size * 0.7f * log, base.y - size * 0.1f}},
                            size * 0.18f),
                    Color{120, 70, 36, 255});
    const std::vector<P> outer = {{base.x - size * 0.5f, base.y},
                                  {base.x - size * 0.2f, base.y - size * 0.9f},
                                  {base.x, base.y - size * 0.6f},
                                  {base.x + size * 0.15f, base.y - size * 1.2f},
                                  {base.x + size * 0.5f, base.y}};
    canvas.Fill(C::Polygon(outer), C::Linear(base, Color{250, 90, 40, 255}, {base.x, base.y - size * 1.2f},
                                             Color{255, 200, 80, 255}));
    const std::vector<P> inner = {
        {base.x - size * 0.22f, base.y}, {base.x, base.y - size * 0.6f}, {base.x + size * 0.22f, base.y}};
    canvas.Fill(C::Polygon(inner), Color{255, 240, 170, 255});
}

void Frame(PanelCanvas& canvas) {
    canvas.Fill(C::Outline(C::Box(1, 1, kW - 1, kH - 1, 14), 4), Color{250, 236, 200, 255});
}

engine::Image ShellFestival() {
    engine::Image image(static_cast<int>(kW), static_cast<int>(kH), Color{0, 0, 0, 255});
    PanelCanvas canvas(image);
    canvas.Fill(C::Box(0, 0, kW, kH), C::Stops({0, 0}, {0, kH},
                                               {{0.0f, Color{70, 50, 130, 255}},
                                                {0.45f, Color{240, 130, 110, 255}},
                                                {0.62f, Color{250, 190, 120, 255}}}));
    // The sun reaches down to y 122 and the sea, painted next from y 112, hides its lowest 10
    // pixels, so it seems to sink behind the horizon.
    canvas.Fill(C::Circle({300, 96}, 26),
                C::Radial({300, 96}, 26, Color{255, 240, 190, 255}, Color{255, 180, 100, 255}));
    canvas.Fill(C::Box(0, 112, kW, 140),
                C::Linear({0, 112}, Color{70, 120, 180, 255}, {0, 140}, Color{40, 90, 150, 255}));
    // Starts 4 pixels above the sea's lower edge, so no sky shows between the two.
    canvas.Fill(C::Box(0, 136, kW, kH),
                C::Linear({0, 136}, Color{240, 210, 150, 255}, {0, kH}, Color{210, 170, 110, 255}));
    // The garland sags between two poles, a shell on every few steps.
    std::vector<P> garland;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        // Half a sine wave: both ends lie at y 36 on the poles at x 30 and 370, and the middle
        // point (i = 10) hangs lowest, at (200, 76).
        garland.push_back({30 + t * 340, 36 + 40 * std::sin(t * std::numbers::pi_v<float>)});
    }
    for (float x : {30.0f, 370.0f})
        canvas.Fill(C::Line({{x, 30}, {x, 170}}, 6), Color{110, 70, 40, 255});
    canvas.Fill(C::Line(garland, 2.5f), Color{90, 60, 40, 255});
    // Leaves out the points at and next to the poles, and sets the shells 12 pixels lower so that
    // they hang from the string.
    for (int i = 2; i <= 18; i += 2)
        Item(image, 200006, {garland[static_cast<size_t>(i)].x, garland[static_cast<size_t>(i)].y + 12}, 30);
    Flames(canvas, {200, 176}, 34);
    Frame(canvas);
    return image;
}

engine::Image LanternNight() {
    engine::Image image(static_cast<int>(kW), static_cast<int>(kH), Color{0, 0, 0, 255});
    PanelCanvas canvas(image);
    canvas.Fill(C::Box(0, 0, kW, kH),
                C::Linear({0, 0}, Color{12, 16, 50, 255}, {0, kH}, Color{50, 40, 100, 255}));
    for (int i = 0; i < 26; ++i) {
        // The remainders scatter the stars without a random source: i = 11 gives x 418 - 400 = 18
        // and y 590 - 480 = 110. Keeping y below 120 holds them above the hills, whose highest
        // point is at y 132.
        const float x = std::fmod(37.0f * i + 11.0f, kW), y = std::fmod(53.0f * i + 7.0f, 120.0f);
        canvas.Fill(C::Circle({x, y}, i % 4 == 0 ? 1.8f : 1.1f), Color{255, 255, 240, 220});
    }
    // Cutting a slightly smaller circle, shifted up and to the right, out of the moon leaves a
    // crescent.
    canvas.Fill(C::Minus(C::Circle({330, 44}, 22), C::Circle({342, 38}, 20)), Color{255, 246, 200, 255});
    canvas.Fill(
        C::Polygon(
            {{0, 200}, {0, 160}, {80, 140}, {160, 150}, {240, 132}, {330, 150}, {400, 142}, {400, 200}}),
        Color{20, 24, 40, 255});
    const P lanterns[] = {{70, 110}, {130, 70}, {200, 100}, {260, 56}, {320, 96}, {180, 40}, {360, 130}};
    for (size_t i = 0; i < std::size(lanterns); ++i)
        Lantern(image, lanterns[i], i % 3 == 0 ? 58.0f : 44.0f);
    Frame(canvas);
    return image;
}

engine::Image TideFeast() {
    engine::Image image(static_cast<int>(kW), static_cast<int>(kH), Color{0, 0, 0, 255});
    PanelCanvas canvas(image);
    canvas.Fill(C::Box(0, 0, kW, kH),
                C::Linear({0, 0}, Color{120, 200, 240, 255}, {0, 110}, Color{200, 240, 250, 255}));
    // Each band is filled down to the bottom edge and the next starts 16 pixels lower, so a later
    // band covers all but a strip of the one before. Adding `band` to the sine's angle shifts the
    // crests so that the bands don't run in step. The colours stay within a byte: the last band is
    // (80, 160, 220).
    for (int band = 0; band < 3; ++band) {
        std::vector<P> wave{{0, kH}};
        const float top = 90.0f + 16.0f * band;
        for (int i = 0; i <= 40; ++i) {
            const float x = kW * static_cast<float>(i) / 40.0f;
            wave.push_back({x, top + 6 * std::sin(x / 22.0f + band)});
        }
        wave.push_back({kW, kH});
        canvas.Fill(C::Polygon(wave),
                    Color{static_cast<uint8_t>(40 + 20 * band), static_cast<uint8_t>(120 + 20 * band),
                          static_cast<uint8_t>(190 + 15 * band), 255});
    }
    // The table of planks.
    canvas.Fill(C::Grown(C::Box(60, 140, 340, 160, 4), 2.5f), kOutline);
    canvas.Fill(C::Box(60, 140, 340, 160, 4),
                C::Linear({0, 140}, Color{200, 140, 80, 255}, {0, 160}, Color{150, 96, 50, 255}));
    for (float x : {80.0f, 320.0f})
        canvas.Fill(C::Box(x - 5, 160, x + 5, 196, 2), Color{130, 80, 40, 255});
    // The food's lower edges fall at y 152, 148 and 149, below the table top's upper edge at 140,
    // so it stands on the planks rather than behind them.
    Item(image, 200018, {200, 114}, 76);
    Item(image, 200012, {120, 122}, 52);
    Item(image, 200014, {280, 122}, 54);
    for (P spark : {P{160, 60}, P{250, 50}, P{330, 80}})
        TutorialParts::Sparkle(canvas, spark, 10);
    Frame(canvas);
    return image;
}

// A round icon: a disc in the festival's colours with the festival's thing on it.
engine::Image Icon(Color top, Color low, void (*thing)(engine::Image&)) {
    engine::Image image(kIcon, kIcon, Color{0, 0, 0, 0});
    PanelCanvas canvas(image);
    const PanelShape disc = C::Circle({64, 64}, 58);
    // The dark disc has a radius of 62 around the centre at 64, which leaves 2 clear pixels at the
    // image's border.
    canvas.Fill(C::Grown(disc, 4), kOutline);
    canvas.Fill(disc, C::Linear({64, 6}, top, {64, 122}, low));
    canvas.Fill(C::Outline(disc, 4), C::WithAlpha(Color{255, 255, 255, 255}, 110));
    thing(image);
    return image;
}

void ShellThing(engine::Image& image) {
    Item(image, 200006, {64, 64}, 84);
}

void LanternThing(engine::Image& image) {
    Lantern(image, {64, 66}, 92);
}

void FeastThing(engine::Image& image) {
    Item(image, 200018, {64, 66}, 86);
}

}  // namespace

std::vector<PortraitPicture> FestivalPainter::Paint() {
    const std::string folder = "Art/Festival/";
    // Painted once and stored under two paths, so the default picture and the first festival's
    // have the same pixels.
    engine::Image shell = ShellFestival();
    std::vector<PortraitPicture> pictures;
    pictures.push_back({folder + "Festival_400000.jpg", shell});
    pictures.push_back({folder + "Festival_400000.png", shell});
    pictures.push_back({folder + "Festival_400001.png", LanternNight()});
    pictures.push_back({folder + "Festival_400002.png", TideFeast()});
    pictures.push_back(
        {folder + "FestivalIcon_400000.jpg", Icon({250, 214, 200, 255}, {220, 120, 110, 255}, ShellThing)});
    pictures.push_back(
        {folder + "FestivalIcon_400001.jpg", Icon({90, 80, 170, 255}, {30, 26, 80, 255}, LanternThing)});
    pictures.push_back(
        {folder + "FestivalIcon_400002.jpg", Icon({150, 220, 240, 255}, {40, 120, 190, 255}, FeastThing)});
    return pictures;
}

}  // namespace artgen
