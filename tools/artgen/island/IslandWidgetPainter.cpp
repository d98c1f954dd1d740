/*
 * Draws the island's small widget pictures in code, each picked by its name. Paint compares the
 * name with a fixed list and calls the matching function, which makes its own ArtCanvas, lays
 * shapes on it from back to front and returns the canvas as an image. Later shapes cover earlier
 * ones, so the order of the calls is part of each drawing. The functions share only the constants
 * and small helpers at the top and keep no state between calls. Names lists what Paint accepts,
 * and the two must be changed together.
 */
#include "tools/artgen/island/IslandWidgetPainter.h"

#include <cmath>

#include "tools/artgen/island/ArtCanvas.h"

namespace {

using engine::Color;
using engine::Vector2;

// The picture size as a float, for the fill bounds in CloudPuff. The shapes elsewhere use literal
// pixel positions laid out for 128, so changing Size alone would resize the canvases but not the
// drawings.
constexpr float S = static_cast<float>(IslandWidgetPainter::Size);
const Color Ink{0.16f, 0.12f, 0.10f, 1.0f};

// Takes colour channels from 0 to 255 but alpha already from 0 to 1: Rgb(40, 36, 48, 0.85f) keeps
// 0.85 as it is, while 40 becomes about 0.157. Nothing is clamped.
Color Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

engine::Image Bubble() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    // The outlined tail goes down first, so that the body drawn next hides its upper edge.
    c.Polygon({{52, 92}, {64, 116}, {76, 92}}, ArtCanvas::Solid(Color::White()), Ink, 4.0f);
    c.RoundRect({14, 18}, {100, 78}, 26,
                ArtCanvas::Linear({0, 18}, {0, 96}, Color::White(), Rgb(226, 236, 246)), Ink, 4.0f);
    // A second, smaller tail without an outline opens the body's lower border, which runs along y
    // = 18 + 78 = 96. It starts above that border at y 90 and ends at 110, short of the outlined
    // tip at 116, so the tail's own outline stays visible.
    c.Polygon({{54, 90}, {64, 110}, {74, 90}}, ArtCanvas::Solid(Rgb(232, 240, 248)));
    for (int i = 0; i < 3; ++i)
        c.Circle({40.0f + i * 24.0f, 57.0f}, 8.0f, ArtCanvas::Solid(Rgb(70, 110, 170)));
    return c.ToImage();
}

void Badge(ArtCanvas& c, Color inner, Color outer) {
    // The gradient's centre lies up and left of the disc's, which puts the light on that side.
    c.Circle({64, 64}, 52, ArtCanvas::Radial({52, 50}, 64, inner, outer), Ink, 5.0f);
}

engine::Image FinishMark() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    Badge(c, Rgb(150, 236, 120), Rgb(46, 150, 60));
    c.Line({36, 66}, {56, 86}, 12, Color::White());
    // Starts exactly where the first stroke ends, at (56, 86), so the tick has no gap at its
    // corner.
    c.Line({56, 86}, {94, 42}, 12, Color::White());
    return c.ToImage();
}

engine::Image FailedMark() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    Badge(c, Rgb(255, 150, 130), Rgb(190, 40, 40));
    c.Line({42, 42}, {86, 86}, 12, Color::White());
    c.Line({86, 42}, {42, 86}, 12, Color::White());
    return c.ToImage();
}

engine::Image ChallengeMark() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    c.Circle({64, 64}, 52, ArtCanvas::Radial({52, 50}, 64, Rgb(255, 236, 140), Rgb(230, 150, 30)), Ink, 5.0f);
    // A quaver: head, stem and flag.
    c.Ellipse({52, 86}, {15, 11}, ArtCanvas::Solid(Ink));
    c.Line({65, 84}, {65, 32}, 7, Ink);
    c.Polygon({{65, 30}, {90, 44}, {86, 56}, {65, 44}}, ArtCanvas::Solid(Ink));
    return c.ToImage();
}

engine::Image BarFrame() {
    ArtCanvas c(IslandWidgetPainter::Size, 32);
    c.RoundRect({2, 2}, {124, 28}, 13, ArtCanvas::Solid(Rgb(40, 36, 48, 0.85f)), Color::White(), 3.0f);
    return c.ToImage();
}

engine::Image BarFill() {
    ArtCanvas c(IslandWidgetPainter::Size, 32);
    // The same rectangle and corner radius as in BarFrame, so the two pictures line up when laid
    // over each other. Change both together.
    c.RoundRect({2, 2}, {124, 28}, 13,
                ArtCanvas::Linear({0, 2}, {0, 30}, Rgb(140, 240, 255), Rgb(30, 150, 220)));
    c.RoundRect({8, 5}, {112, 8}, 4, ArtCanvas::Solid(Color{1, 1, 1, 0.45f}));
    return c.ToImage();
}

engine::Image NamePlate() {
    ArtCanvas c(IslandWidgetPainter::Size, 40);
    c.RoundRect({3, 3}, {122, 34}, 10,
                ArtCanvas::Linear({0, 3}, {0, 37}, Rgb(255, 246, 220), Rgb(226, 196, 140)), Rgb(110, 70, 36),
                3.0f);
    return c.ToImage();
}

engine::Image RewardGlow() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    // The gradient reaches alpha 0 at radius 60, the circle's own edge, so the halo ends without a
    // visible rim. The white disc of radius 40 then leaves only the outer band showing.
    c.Circle({64, 64}, 60,
             ArtCanvas::Radial({64, 64}, 60, Color{1.0f, 0.96f, 0.6f, 0.9f}, Color{1, 0.85f, 0.3f, 0}));
    c.Circle({64, 64}, 40, ArtCanvas::Solid(Color::White()), Rgb(200, 150, 40), 4.0f);
    return c.ToImage();
}

engine::Image HitSpark() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    std::vector<Vector2> star;
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 8.0f;
        // Even points lie on the outer circle and odd ones on the inner, 22.5 degrees apart, which
        // gives eight rays. Point 0 is (124, 64) and point 1 about (80.6, 70.9). A radius of 60
        // keeps the tips 4 pixels inside the canvas.
        const float radius = i % 2 == 0 ? 60.0f : 18.0f;
        star.push_back({64.0f + std::cos(angle) * radius, 64.0f + std::sin(angle) * radius});
    }
    c.Polygon(star, ArtCanvas::Radial({64, 64}, 60, Color::White(), Rgb(255, 200, 60, 0.6f)));
    return c.ToImage();
}

engine::Image Festival() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    c.Line({64, 8}, {64, 26}, 4, Ink);
    c.Ellipse({64, 66}, {40, 44}, ArtCanvas::Radial({56, 56}, 52, Rgb(255, 200, 120), Rgb(220, 50, 40)), Ink,
              4.0f);
    // The two caps come after the body because they cover its ends: the ellipse spans y 22 to 110,
    // the caps 18 to 30 and 104 to 116. The upper one also hides the foot of the cord.
    c.RoundRect({46, 18}, {36, 12}, 4, ArtCanvas::Solid(Rgb(60, 40, 30)));
    c.RoundRect({46, 104}, {36, 12}, 4, ArtCanvas::Solid(Rgb(60, 40, 30)));
    // The ribs move down 14 pixels and lose 4 at either end each time: x 30 to 98 at y 52, 34 to
    // 94 at y 66, then 38 to 90 at y 80.
    for (int i = 0; i < 3; ++i)
        c.Line({30.0f + i * 4, 52.0f + i * 14}, {98.0f - i * 4, 52.0f + i * 14}, 2, Rgb(140, 30, 20, 0.6f));
    return c.ToImage();
}

engine::Image FestivalBunting() {
    ArtCanvas c(IslandWidgetPainter::Size, 48);
    c.Line({0, 8}, {128, 8}, 3, Ink);
    const Color colours[] = {Rgb(230, 60, 60), Rgb(250, 200, 50), Rgb(60, 170, 230), Rgb(90, 200, 90)};
    for (int i = 0; i < 6; ++i) {
        // Flags are 18 wide with gaps of 3. The sixth starts at 4 + 5 * 21 = 109 and ends at 127,
        // just inside the canvas, so a wider step or a seventh flag would be cut off. The four
        // colours start again at the fifth flag.
        const float x = 4.0f + i * 21.0f;
        c.Polygon({{x, 9}, {x + 18, 9}, {x + 9, 40}}, ArtCanvas::Solid(colours[i % 4]), Ink, 2.0f);
    }
    return c.ToImage();
}

engine::Image ActivityTask() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    c.Ellipse({64, 116}, {30, 8}, ArtCanvas::Solid(Color{0, 0, 0, 0.25f}));
    c.Line({40, 114}, {40, 14}, 7, Rgb(90, 60, 40));
    c.Polygon({{42, 16}, {110, 34}, {42, 62}},
              ArtCanvas::Linear({42, 16}, {110, 60}, Rgb(255, 120, 200), Rgb(170, 40, 160)), Ink, 4.0f);
    c.Circle({62, 39}, 8, ArtCanvas::Solid(Rgb(255, 240, 120)));
    return c.ToImage();
}

engine::Image CloudPuff(int variant) {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    // Each variant gets its own noise seed (48, 65 and 82 for variants 1 to 3), so the outlines
    // differ but are the same on every run.
    const unsigned seed = 31u + static_cast<unsigned>(variant) * 17u;
    c.Fill(
        [seed](Vector2 p) {
            // The noise is added to the distance from the ellipse's edge, so a positive value
            // pulls the outline inwards there. The factor 0.03 stretches one noise step over about
            // 33 pixels, which makes broad lobes instead of a ragged edge.
            const float wobble = ArtNoise::Fractal(p.x * 0.03f, p.y * 0.03f, seed, 3) * 14.0f;
            return ArtCanvas::EllipseDistance(p, {64, 66}, {56, 44}) + wobble;
        },
        {0, 0, S, S},
        ArtCanvas::Radial({56, 54}, 70, Color{1, 1, 1, 0.97f}, Color{0.82f, 0.86f, 0.94f, 0.8f}));
    // Soft shading underneath.
    c.Ellipse({64, 90}, {44, 14}, ArtCanvas::Solid(Color{0.62f, 0.68f, 0.8f, 0.35f}));
    return c.ToImage();
}

engine::Image AreaShade() {
    ArtCanvas c(IslandWidgetPainter::Size, IslandWidgetPainter::Size);
    c.RoundRect({4, 4}, {120, 120}, 24,
                ArtCanvas::Radial({64, 64}, 90, Color::White(), Color{1, 1, 1, 0.6f}));
    return c.ToImage();
}

engine::Image MarkerShadow() {
    ArtCanvas c(IslandWidgetPainter::Size, 40);
    // The gradient's radius equals the ellipse's half-width of 58, so the shade fades to nothing
    // at its left and right tips.
    c.Ellipse({64, 20}, {58, 16}, ArtCanvas::Radial({64, 20}, 58, Color{0, 0, 0, 0.45f}, Color{0, 0, 0, 0}));
    return c.ToImage();
}

}  // namespace

// The cloud names count from 1, so they run from CloudPuff_1 to CloudPuff_3.
std::vector<std::string> IslandWidgetPainter::Names() {
    std::vector<std::string> names{"Bubble",    "FinishMark",  "FailedMark",      "ChallengeMark",
                                   "BarFrame",  "BarFill",     "NamePlate",       "RewardGlow",
                                   "HitSpark",  "Festival",    "FestivalBunting", "ActivityTask",
                                   "AreaShade", "MarkerShadow"};
    for (int i = 1; i <= CloudPuffCount; ++i)
        names.push_back("CloudPuff_" + std::to_string(i));
    return names;
}

engine::Image IslandWidgetPainter::Paint(const std::string& name) {
    if (name == "Bubble")
        return Bubble();
    if (name == "FinishMark")
        return FinishMark();
    if (name == "FailedMark")
        return FailedMark();
    if (name == "ChallengeMark")
        return ChallengeMark();
    if (name == "BarFrame")
        return BarFrame();
    if (name == "BarFill")
        return BarFill();
    if (name == "NamePlate")
        return NamePlate();
    if (name == "RewardGlow")
        return RewardGlow();
    if (name == "HitSpark")
        return HitSpark();
    if (name == "Festival")
        return Festival();
    if (name == "FestivalBunting")
        return FestivalBunting();
    if (name == "ActivityTask")
        return ActivityTask();
    if (name == "AreaShade")
        return AreaShade();
    if (name == "MarkerShadow")
        return MarkerShadow();
    // Tries the same numbers as Names, so CloudPuff_0 matches nothing and falls through to the
    // empty image.
    for (int i = 1; i <= CloudPuffCount; ++i)
        if (name == "CloudPuff_" + std::to_string(i))
            return CloudPuff(i);
    return {};
}
