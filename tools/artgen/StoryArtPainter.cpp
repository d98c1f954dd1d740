/*
 * Paints the story's pictures with arithmetic alone, so that no source image is loaded. Each scene
 * function makes an image of fixed size, wraps a canvas around it and lays shapes from back to
 * front. The order of the fills is therefore the depth of the scene, and moving one changes what
 * covers what. Small helpers supply ellipses, curves, tints and outlined bodies, and one shared
 * function draws the popup panels. Paint runs them all and pairs each result with its path.
 */
#include "tools/artgen/StoryArtPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr Color kInk{34, 24, 30, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr float kPi = std::numbers::pi_v<float>;

// An ellipse (its distance scaled by the smaller radius, good enough for edges of a few pixels).
PanelShape Ellipse(P centre, float rx, float ry) {
    // The distance is zero on the edge, negative inside and positive outside. Along the longer
    // axis it is understated: with radii 140 and 70, a point 14 pixels past the right end gives
    // 0.1 * 70 = 7. Both radii must be above zero because they divide. The four values after the
    // function are the shape's bounds.
    return {[=](P p) {
                const float dx = (p.x - centre.x) / rx;
                const float dy = (p.y - centre.y) / ry;
                return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            },
            centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
}

// A quadratic curve from a through control c to b, as points.
std::vector<P> Curve(P a, P c, P b, int steps = 16) {
    std::vector<P> points;
    // The end is included, so 16 steps give 17 points, with a and b both exact. Steps must be at
    // least 1, or t becomes 0 / 0. The curve only bends towards c: halfway it is a quarter of a,
    // half of c and a quarter of b, so put c further out than the bend wanted.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        points.push_back(
            {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return points;
}

// The black carries the colour's own alpha, so mixing darkens without changing how opaque the
// colour is. Light does the same with white.
Color Shade(Color c, float amount) {
    return C::Mix(c, Color{0, 0, 0, c.a}, amount);
}
Color Light(Color c, float amount) {
    return C::Mix(c, Color{255, 255, 255, c.a}, amount);
}

// Fills a shape with a top-lit gradient and draws its outline.
void Solid(C& canvas, const PanelShape& shape, Color color, float outline = 5.0f) {
    // The grown ink shape goes first and the body covers its middle, leaving a rim as the outline.
    // Swapped, the ink would hide the body.
    canvas.Fill(C::Grown(shape, outline), kInk);
    // The gradient takes its ends from the shape's bounds and leans to the right. For the box from
    // (160, 340) to (800, 400) it runs from (160, 340) to (0.3 * 800 + 0.7 * 160, 400) = (352,
    // 400).
    canvas.Fill(shape,
                C::Linear({shape.left, shape.top}, Light(color, 0.18f),
                          {shape.right * 0.3f + shape.left * 0.7f, shape.bottom}, Shade(color, 0.22f)));
}

engine::Image Beach() {
    engine::Image image(960, 540);
    C c(image);
    c.Fill(C::Box(0, 0, 960, 300),
           C::Stops({0, 0}, {0, 300}, {{0.0f, {110, 180, 240, 255}}, {1.0f, {230, 240, 250, 255}}}));
    c.Glow(C::Circle({760, 110}, 50), 70, {255, 240, 170, 200});
    c.Fill(C::Circle({760, 110}, 50), C::Radial({750, 100}, 50, {255, 250, 210, 255}, {255, 214, 110, 255}));
    // The sea starts 20 pixels above the sky's lower end and reaches 400, below the lowest point
    // of the sand's upper edge at 390, so no gap opens between the layers.
    c.Fill(C::Box(0, 280, 960, 400), C::Linear({0, 280}, {40, 150, 200, 255}, {0, 400}, {20, 100, 170, 255}));
    for (int i = 0; i < 6; ++i)
        c.Fill(
            C::Line(Curve({60.0f + i * 150, 320.0f + (i % 2) * 30}, {110.0f + i * 150, 310.0f + (i % 2) * 30},
                          {160.0f + i * 150, 320.0f + (i % 2) * 30}),
                    4),
            C::WithAlpha(kWhite, 150));
    c.Fill(C::Polygon({{0, 380}, {300, 360}, {960, 390}, {960, 540}, {0, 540}}),
           C::Linear({0, 370}, {246, 226, 170, 255}, {0, 540}, {222, 190, 130, 255}));
    // A palm tree on the left.
    c.Fill(C::Line(Curve({150, 470}, {110, 300}, {190, 170}, 20), 26), kInk);
    // The same curve at 18 over the ink's 26 leaves a 4 pixel outline on each side. Change both
    // curves together; the fronds below work the same way.
    c.Fill(C::Line(Curve({150, 470}, {110, 300}, {190, 170}, 20), 18), {140, 92, 52, 255});
    for (int i = 0; i < 6; ++i) {
        // The six angles run from -18 to 198 degrees in equal steps, fanning the fronds to both
        // sides.
        const float a = kPi * (-0.1f + 0.24f * static_cast<float>(i));
        // With y pointing down, the extra 40 keeps each tip below the crown at y 170: the
        // outermost two end near y 191. The control point at y 120 lifts the middle, so the fronds
        // arch before they droop.
        const P tip{190 + 160 * std::cos(a), 170 + 60 * std::sin(a) + 40};
        c.Fill(C::Line(Curve({190, 170}, {(190 + tip.x) / 2, 120}, tip, 12), 22), kInk);
        c.Fill(C::Line(Curve({190, 170}, {(190 + tip.x) / 2, 120}, tip, 12), 14), {50, 150, 70, 255});
    }
    c.Fill(C::Circle({180, 190}, 14), {100, 70, 40, 255});
    return image;
}

engine::Image Grove() {
    engine::Image image(960, 540);
    C c(image);
    c.Fill(C::Box(0, 0, 960, 540), C::Linear({0, 0}, {160, 210, 150, 255}, {0, 540}, {60, 110, 60, 255}));
    for (int i = 0; i < 7; ++i) {
        const float x = 60.0f + i * 140;
        c.Fill(C::Box(x - 18, 120, x + 18, 540), Color{90, 64, 40, 255});
        // Crowns are 180 wide but stand 140 apart, so neighbours overlap into one canopy.
        c.Fill(C::Circle({x, 120}, 90),
               C::Radial({x - 20, 100}, 100, {90, 170, 80, 255}, {40, 110, 50, 255}));
    }
    // Painted after the trees because the fourth trunk, centred on x 480, stands where the path
    // runs; the path hides it from y 300 down.
    c.Fill(C::Polygon({{400, 540}, {560, 540}, {520, 300}, {460, 300}}), {210, 190, 140, 255});
    for (int i = 0; i < 12; ++i)
        c.Glow(C::Circle({80.0f + i * 73, 260.0f + (i % 3) * 60}, 3), 10, {255, 250, 180, 200});
    return image;
}

engine::Image Lighthouse() {
    engine::Image image(960, 540);
    C c(image);
    c.Fill(C::Box(0, 0, 960, 540),
           C::Stops({0, 0}, {0, 540},
                    {{0.0f, {40, 40, 90, 255}}, {0.6f, {230, 120, 90, 255}}, {1.0f, {250, 190, 120, 255}}}));
    // The beam comes before the ground and the tower, so that it stays behind them.
    c.Fill(C::Polygon({{560, 0}, {960, 0}, {960, 230}}), C::WithAlpha({255, 250, 200, 255}, 70));
    c.Fill(C::Polygon({{0, 420}, {500, 360}, {700, 400}, {960, 380}, {960, 540}, {0, 540}}),
           {60, 50, 60, 255});
    Solid(c, C::Polygon({{620, 380}, {700, 380}, {690, 150}, {630, 150}}), {240, 236, 230, 255}, 4);
    for (int i = 0; i < 3; ++i)
        c.Fill(C::Box(624.0f + i * 3, 200.0f + i * 60, 696.0f - i * 3, 230.0f + i * 60), {200, 60, 60, 255});
    Solid(c, C::Box(620, 110, 700, 150, 6), {250, 230, 150, 255}, 4);
    Solid(c, C::Polygon({{610, 112}, {710, 112}, {660, 70}}), {200, 60, 60, 255}, 4);
    // The glow goes last, to spill over the lamp room, the roof and the tower's top.
    c.Glow(C::Circle({660, 130}, 18), 60, {255, 240, 160, 230});
    return image;
}

engine::Image Storm() {
    engine::Image image(960, 540);
    C c(image);
    c.Fill(C::Box(0, 0, 960, 540), C::Linear({0, 0}, {50, 56, 74, 255}, {0, 540}, {90, 100, 110, 255}));
    for (int i = 0; i < 6; ++i)
        c.Fill(Ellipse({80.0f + i * 170, 90.0f + (i % 2) * 30}, 140, 70),
               C::Radial({80.0f + i * 170, 60}, 160, {110, 114, 130, 255}, {40, 44, 60, 255}));
    c.Fill(C::Polygon({{520, 120}, {470, 250}, {520, 250}, {480, 380}, {600, 210}, {545, 210}, {590, 120}}),
           {255, 240, 150, 255});
    // Multiplying and wrapping scatters the drops the same way on every run. Since 97 shares no
    // factor with 960, no two of the 40 drops share an x. Drop 10 starts at x 970 % 960 = 10 and y
    // 160 + 530 % 220 = 250, and its streak ends at (-2, 290), just outside the picture.
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 97) % 960);
        const float y = 160.0f + static_cast<float>((i * 53) % 220);
        c.Fill(C::Line({{x, y}, {x - 12, y + 40}}, 2.5f), C::WithAlpha({200, 220, 255, 255}, 150));
    }
    // The water follows the rain so that it covers the lower ends of streaks that reach it; they
    // can go down to y 419.
    c.Fill(C::Polygon({{0, 420}, {200, 400}, {480, 430}, {760, 395}, {960, 420}, {960, 540}, {0, 540}}),
           C::Linear({0, 400}, {40, 70, 90, 255}, {0, 540}, {20, 40, 60, 255}));
    return image;
}

engine::Image Market() {
    engine::Image image(960, 540);
    C c(image);
    // The sky's gradient ends at the horizon, y 330, though its box fills the picture; the water
    // then covers the rest.
    c.Fill(C::Box(0, 0, 960, 540), C::Linear({0, 0}, {140, 200, 240, 255}, {0, 330}, {240, 240, 220, 255}));
    c.Fill(C::Box(0, 330, 960, 540), C::Linear({0, 330}, {50, 150, 190, 255}, {0, 540}, {20, 90, 150, 255}));
    Solid(c, C::Box(160, 340, 800, 400, 10), {150, 100, 60, 255});
    const Color awnings[] = {{226, 70, 60, 255}, {60, 150, 220, 255}, {240, 190, 60, 255}};
    for (int i = 0; i < 3; ++i) {
        const float x = 220.0f + i * 200;
        c.Fill(C::Box(x - 4, 220, x + 4, 340), kInk);
        c.Fill(C::Box(x + 136, 220, x + 144, 340), kInk);
        // The awning follows its posts and hides their tops, which start 10 pixels above its lower
        // edge.
        Solid(c, C::Polygon({{x - 20, 230}, {x + 160, 230}, {x + 140, 190}, {x, 190}}), awnings[i], 4);
        // The wrapped indices stay within the three awning colours and give each ball in a stall a
        // different pair. For stall 2, ball 1, the middle is a lightened colour 0 and the rim is
        // colour 1.
        for (int k = 0; k < 3; ++k)
            c.Fill(C::Circle({x + 30.0f + k * 40, 320}, 16),
                   C::Radial({x + 25.0f + k * 40, 315}, 18, Light(awnings[(i + k) % 3], 0.3f),
                             awnings[(i + k + 1) % 3]));
    }
    c.Fill(C::Line({{160, 150}, {800, 150}}, 3), kInk);
    for (int i = 0; i < 9; ++i)
        c.Fill(C::Polygon({{170.0f + i * 70, 150}, {210.0f + i * 70, 150}, {190.0f + i * 70, 185}}),
               awnings[i % 3]);
    return image;
}

engine::Image IslandMap() {
    engine::Image image(640, 480);
    C c(image);
    Solid(c, C::Box(20, 20, 620, 460, 24), {236, 214, 160, 255}, 6);
    // The two ellipses are joined before the outline is grown, so the border runs around the whole
    // island and not through the overlap.
    const PanelShape island = C::Either(Ellipse({300, 250}, 190, 120), Ellipse({430, 200}, 110, 80));
    c.Fill(C::Grown(island, 4), {120, 90, 50, 255});
    c.Fill(island, C::Radial({320, 230}, 220, {150, 190, 110, 255}, {110, 150, 80, 255}));
    std::vector<P> path = Curve({160, 300}, {300, 120}, {470, 220}, 24);
    // Taking every second of the 25 points gives 13 dots, from index 0 to 24. The number of steps
    // must stay even for the last dot to land on the path's end, where the star is drawn over it.
    for (size_t i = 0; i < path.size(); i += 2)
        c.Fill(C::Circle(path[i], 5), {160, 50, 40, 255});
    for (int i = 0; i < 3; ++i) {
        const P n{200.0f + i * 110, 380.0f - (i % 2) * 20};
        c.Fill(Ellipse(n, 16, 12), kInk);
        // The stem stands 14 pixels right of the centre, inside the head's half width of 16, so
        // the two join.
        c.Fill(C::Line({{n.x + 14, n.y}, {n.x + 14, n.y - 50}}, 5), kInk);
    }
    c.Fill(C::Polygon(C::Star({470, 220}, 5, 22, 9)), {200, 60, 50, 255});
    return image;
}

engine::Image Fog() {
    engine::Image image(960, 540);
    C c(image);
    for (int i = 0; i < 14; ++i) {
        const P centre{static_cast<float>((i * 173) % 960), 80.0f + static_cast<float>((i * 97) % 400)};
        // The gradient's radius equals the ellipse's half width, so the fog thins to nothing at
        // its left and right ends. No background is filled here: between the puffs the image keeps
        // the colour it was made with.
        c.Fill(Ellipse(centre, 260, 90), C::Radial(centre, 260, C::WithAlpha({236, 240, 246, 255}, 120),
                                                   C::WithAlpha({236, 240, 246, 255}, 0)));
    }
    return image;
}

// A rounded panel with a soft gradient, an inner line and an outline.
engine::Image PanelPicture(int w, int h, Color top, Color bottom, Color edge, float radius, int alpha = 255) {
    engine::Image image(w, h);
    C c(image);
    const float W = static_cast<float>(w);
    const float H = static_cast<float>(h);
    const PanelShape outer = C::Box(2, 2, W - 2, H - 2, radius);
    c.Fill(outer, edge);
    // Insets of 2, 7 and 14 pixels nest the three boxes, and each radius shrinks by the extra
    // inset to keep the corners concentric. The floor of 2 matters for small radii: the title
    // banner's 6 would give 1 here and -6 for the inner line.
    c.Fill(C::Box(7, 7, W - 7, H - 7, std::max(radius - 5, 2.0f)),
           C::Linear({0, 0}, C::WithAlpha(top, alpha), {0, H}, C::WithAlpha(bottom, alpha)));
    c.Fill(C::Outline(C::Box(14, 14, W - 14, H - 14, std::max(radius - 12, 2.0f)), 2),
           C::WithAlpha(Light(edge, 0.4f), 160));
    return image;
}

}  // namespace

// Every call paints the whole set afresh and hands it to the caller; nothing is kept between
// calls.
std::vector<StoryPicture> StoryArtPainter::Paint() {
    std::vector<StoryPicture> pictures;
    // The .jpg paths belong to scenes that paint their whole area, since JPEG stores no alpha.
    // Pictures with margins or soft edges need .png.
    pictures.push_back({"Art/BgAtlas/Story_Beach.jpg", Beach()});
    pictures.push_back({"Art/BgAtlas/Story_Grove.jpg", Grove()});
    pictures.push_back({"Art/BgAtlas/Story_Lighthouse.jpg", Lighthouse()});
    pictures.push_back({"Art/EventPicture/Event_Storm.jpg", Storm()});
    pictures.push_back({"Art/EventPicture/Event_Market.jpg", Market()});
    pictures.push_back({"Art/DialogueShowImage/Story_Map.png", IslandMap()});
    // The speech bubble and both event panels share these colours, so a change here keeps them
    // matching.
    const Color paper{252, 248, 236, 255};
    const Color paperDark{236, 224, 200, 255};
    const Color wood{96, 62, 40, 255};
    pictures.push_back({"Art/Popup/StoryBubble.png", PanelPicture(1560, 300, paper, paperDark, wood, 40)});
    pictures.push_back(
        {"Art/Popup/StoryNamePlate.png",
         PanelPicture(400, 84, {70, 50, 70, 255}, {40, 28, 44, 255}, {236, 190, 90, 255}, 30)});
    pictures.push_back(
        {"Art/Popup/StoryNarration.png",
         PanelPicture(1560, 260, {24, 28, 40, 255}, {10, 12, 20, 255}, {150, 160, 190, 255}, 30, 220)});
    pictures.push_back(
        {"Art/Popup/StoryTitleBanner.png",
         PanelPicture(1920, 180, {30, 24, 40, 255}, {12, 10, 20, 255}, {236, 190, 90, 255}, 6, 230)});
    // A radius of 46 on an outer box 96 high makes the ends almost half circles, whose limit would
    // be 48.
    pictures.push_back(
        {"Art/Popup/StoryChoice.png",
         PanelPicture(960, 100, {70, 96, 150, 255}, {40, 60, 110, 255}, {236, 214, 160, 255}, 46)});
    pictures.push_back({"Art/Popup/StoryOptionRow.png",
                        PanelPicture(900, 130, {255, 246, 220, 255}, {236, 214, 170, 255}, wood, 26)});
    pictures.push_back(
        {"Art/Popup/StoryEventPanel.png", PanelPicture(1000, 600, paper, paperDark, wood, 36)});
    pictures.push_back(
        {"Art/Popup/StoryEventPanelWide.png", PanelPicture(1800, 420, paper, paperDark, wood, 36)});
    pictures.push_back(
        {"Art/Popup/StoryAwardPanel.png",
         PanelPicture(620, 300, {40, 56, 96, 255}, {20, 28, 56, 255}, {236, 190, 90, 255}, 34)});
    pictures.push_back(
        {"Art/Popup/StoryPictureFrame.png",
         PanelPicture(960, 560, {120, 84, 50, 255}, {80, 54, 30, 255}, {40, 26, 16, 255}, 20)});
    pictures.push_back({"Art/Popup/StoryFog.png", Fog()});
    return pictures;
}

}  // namespace artgen
