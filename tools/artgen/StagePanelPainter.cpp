#include "tools/artgen/StagePanelPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr Color kClear{255, 255, 255, 0};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kShadow{0, 0, 16, 150};
constexpr Color kGoldLight{255, 238, 170, 255};
constexpr Color kGold{250, 196, 70, 255};
constexpr Color kGoldDark{176, 112, 28, 255};

constexpr float kPi = std::numbers::pi_v<float>;

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Color Faded(Color color, float share) {
    return C::WithAlpha(color, static_cast<int>(std::lround(static_cast<float>(color.a) * share)));
}

// A gold rim lit from the top left.
C::Paint GoldPaint(float left, float top, float right, float bottom) {
    return C::Stops({left, top}, {right, bottom}, {{0.0f, kGoldLight}, {0.45f, kGold}, {1.0f, kGoldDark}});
}

// A small four-pointed sparkle with a soft halo.
void Sparkle(PanelCanvas& canvas, P at, float radius, Color color) {
    canvas.Fill(C::Circle(at, radius * 0.7f),
                C::Radial(at, radius * 0.7f, Faded(color, 0.5f), Faded(color, 0.0f)));
    canvas.Fill(C::Polygon(C::Star(at, 4, radius, radius * 0.18f)), color);
}

// A five-pointed gold star with a dark outline and a glint.
void GoldStar(PanelCanvas& canvas, P at, float radius) {
    const std::vector<P> star = C::Star(at, 5, radius, radius * 0.45f);
    canvas.Fill(C::Grown(C::Polygon(star), radius * 0.1f), Color{110, 60, 0, 255});
    canvas.Fill(C::Polygon(star), C::Radial({at.x - radius * 0.25f, at.y - radius * 0.3f}, radius * 1.2f,
                                            Color{255, 252, 215, 255}, Color{240, 160, 20, 255}));
}

// The ready count: a deep indigo band, soft at its edges and fading out towards both ends, with a
// warm glow in the middle and faint speed streaks. Stretched over the screen's width.
engine::Image ReadyBand() {
    constexpr float w = 640.0f, h = 160.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto whole = C::Box(0, 0, w, h);
    canvas.Fill(whole, [=](P p) {
        const float across = std::fabs(p.y - h / 2) / (h / 2);
        const float along = std::fabs(p.x - w / 2) / (w / 2);
        const float alpha =
            225.0f * (1.0f - std::pow(across, 4.0f)) * (1.0f - 0.85f * Smooth(0.7f, 1.0f, along));
        const Color tone = C::Mix(Color{40, 34, 100, 255}, Color{8, 12, 36, 255}, across);
        return C::WithAlpha(tone, static_cast<int>(alpha));
    });
    // Speed streaks.
    const float streaks[][3] = {{30, 120, 0.16f}, {52, 300, 0.3f},  {108, 180, 0.22f}, {126, 420, 0.26f},
                                {40, 470, 0.2f},  {118, 60, 0.14f}, {70, 540, 0.18f}};
    for (const auto& streak : streaks) {
        const float y = streak[0], x = streak[1], length = w * streak[2];
        canvas.Fill(C::Line({{x, y}, {x + length, y}}, 2.0f), C::Stops({x, y}, {x + length, y},
                                                                       {{0.0f, Color{150, 190, 255, 0}},
                                                                        {0.5f, Color{170, 210, 255, 90}},
                                                                        {1.0f, Color{150, 190, 255, 0}}}));
    }
    // The glow behind the word.
    canvas.Fill(whole, [=](P p) {
        const float t = std::hypot((p.x - w / 2) / (w * 0.3f), (p.y - h / 2) / (h * 0.52f));
        const float glow = std::max(0.0f, 1.0f - t);
        return C::WithAlpha(Color{255, 214, 130, 255}, static_cast<int>(170.0f * glow * glow));
    });
    return image;
}

// A gold line with a bright core, a glow above and below and a flare in its middle.
engine::Image ReadyBar() {
    constexpr float w = 512.0f, h = 32.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    canvas.Fill(C::Box(0, 0, w, h), [=](P p) {
        const float d = std::fabs(p.y - h / 2);
        const float along = std::fabs(p.x - w / 2) / (w / 2);
        const float ends = 1.0f - Smooth(0.94f, 1.0f, along);
        const float flare = std::max(0.0f, 1.0f - along * 6.0f);
        const float glow = std::pow(std::max(0.0f, 1.0f - d / (h / 2)), 2.0f) * (0.75f + 0.25f * flare);
        const float core = 1.0f - Smooth(1.5f, 3.5f, d);
        const Color tone =
            C::Mix(Color{255, 188, 60, 255}, Color{255, 250, 225, 255}, std::max(core, flare * 0.6f));
        return C::WithAlpha(tone, static_cast<int>(255.0f * std::max(core, glow) * ends));
    });
    return image;
}

// An elongated hexagon with its points `point` in from the ends.
std::vector<P> Lozenge(float left, float top, float right, float bottom, float point) {
    const float midY = (top + bottom) / 2;
    return {{left, midY},  {left + point, top},     {right - point, top},
            {right, midY}, {right - point, bottom}, {left + point, bottom}};
}

// The plate the count's word turns in on: a royal blue lozenge with a gold rim and a glow.
engine::Image ReadyPlate() {
    constexpr float w = 640.0f, h = 240.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto rim = C::Grown(C::Polygon(Lozenge(40, 40, w - 40, h - 40, 64)), 8.0f);
    canvas.Glow(rim, 30.0f, Color{255, 200, 90, 170});
    canvas.Fill(rim, GoldPaint(0, 30, 0, h - 30));
    const auto body = C::Grown(rim, -8.0f);
    canvas.Fill(body, C::Stops({0, 40}, {0, h - 40},
                               {{0.0f, Color{96, 128, 255, 255}},
                                {0.5f, Color{60, 50, 200, 255}},
                                {1.0f, Color{34, 18, 110, 255}}}));
    canvas.Fill(C::Both(body, C::Box(0, 0, w, h / 2)),
                C::Linear({0, 40}, Color{255, 255, 255, 70}, {0, h / 2}, Color{255, 255, 255, 8}));
    canvas.Fill(C::Outline(C::Grown(rim, -16.0f), 2.0f), Color{170, 200, 255, 150});
    Sparkle(canvas, {64, 72}, 22, kWhite);
    Sparkle(canvas, {w - 58, h - 70}, 18, kWhite);
    return image;
}

// The pause panel's frame (border 64 on every side): a navy body with a lit top inside a gold rim
// with rounded corners, a fine inner line and a gold diamond in each corner.
engine::Image PauseFrame() {
    constexpr float s = 192.0f;
    engine::Image image(static_cast<int>(s), static_cast<int>(s), kClear);
    PanelCanvas canvas(image);
    const auto outer = C::Box(10, 10, s - 10, s - 10, 40);
    canvas.Glow(C::Shifted(outer, {0, 3}), 9.0f, kShadow);
    canvas.Fill(outer, GoldPaint(10, 10, s - 10, s - 10));
    canvas.Fill(C::Box(15, 15, s - 15, s - 15, 35), C::Stops({0, 15}, {0, s - 15},
                                                             {{0.0f, Color{44, 62, 120, 246}},
                                                              {0.3f, Color{20, 28, 66, 246}},
                                                              {0.7f, Color{20, 28, 66, 246}},
                                                              {1.0f, Color{12, 16, 44, 246}}}));
    canvas.Fill(C::Outline(C::Box(24, 24, s - 24, s - 24, 27), 2.0f), Color{130, 170, 255, 110});
    for (const P corner : {P{36, 36}, P{s - 36, 36}, P{36, s - 36}, P{s - 36, s - 36}}) {
        const std::vector<P> diamond{{corner.x, corner.y - 7},
                                     {corner.x + 7, corner.y},
                                     {corner.x, corner.y + 7},
                                     {corner.x - 7, corner.y}};
        canvas.Fill(C::Polygon(diamond), GoldPaint(corner.x - 7, corner.y - 7, corner.x + 7, corner.y + 7));
    }
    return image;
}

// The trim around the pause panel's title: gold lines with diamonds, leaving the middle free.
engine::Image TitleTrim() {
    constexpr float w = 560.0f, h = 72.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const float y = h / 2;
    auto diamond = [&](float x, float r) {
        canvas.Fill(C::Polygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}),
                    GoldPaint(x - r, y - r, x + r, y + r));
    };
    for (const auto& [from, to] : {std::pair{24.0f, 160.0f}, std::pair{w - 24.0f, w - 160.0f}}) {
        canvas.Fill(C::Line({{from, y}, {to, y}}, 3.0f),
                    C::Linear({from, y}, Faded(kGold, 0.2f), {to, y}, kGoldLight));
        diamond(to + (to > from ? 12.0f : -12.0f), 9.0f);
        diamond(from, 4.0f);
    }
    return image;
}

// A button plate (border 44 left and right, 40 top and bottom): a light rounded plate with a navy
// rim, a glossy top and a soft shadow; drawn white enough to be tinted.
engine::Image ButtonPlate() {
    constexpr float w = 192.0f, h = 96.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto outer = C::Box(6, 6, w - 6, h - 8, 34);
    canvas.Glow(C::Shifted(outer, {0, 3}), 5.0f, Color{0, 0, 20, 120});
    canvas.Fill(outer, Color{26, 44, 100, 255});
    const auto body = C::Box(9, 9, w - 9, h - 11, 31);
    canvas.Fill(body, C::Stops({0, 9}, {0, h - 11},
                               {{0.0f, Color{255, 255, 255, 255}},
                                {0.5f, Color{236, 242, 252, 255}},
                                {1.0f, Color{196, 210, 236, 255}}}));
    canvas.Fill(C::Both(body, C::Box(0, 0, w, h * 0.45f)),
                C::Linear({0, 9}, Color{255, 255, 255, 120}, {0, h * 0.45f}, Color{255, 255, 255, 20}));
    canvas.Fill(C::Outline(C::Box(12, 12, w - 12, h - 14, 28), 1.5f), Color{255, 255, 255, 160});
    return image;
}

// The round blue badge of a button's icon; the glyph goes on top.
void IconDisc(PanelCanvas& canvas) {
    canvas.Glow(C::Circle({64, 66}, 56), 6.0f, Color{0, 0, 30, 90});
    canvas.Fill(C::Circle({64, 64}, 58), Color{20, 36, 90, 255});
    canvas.Fill(C::Circle({64, 64}, 53),
                C::Radial({50, 44}, 80, Color{110, 160, 250, 255}, Color{26, 54, 150, 255}));
    canvas.Fill(C::Both(C::Circle({64, 64}, 53), C::Box(0, 0, 128, 60)),
                C::Linear({0, 11}, Color{255, 255, 255, 80}, {0, 60}, Color{255, 255, 255, 0}));
}

// A glyph with a drop shadow.
void Glyph(PanelCanvas& canvas, const PanelShape& shape, const C::Paint& paint) {
    canvas.Fill(C::Shifted(shape, {2, 3}), Color{0, 10, 50, 120});
    canvas.Fill(shape, paint);
}

engine::Image ResumeIcon() {
    engine::Image image(128, 128, kClear);
    PanelCanvas canvas(image);
    IconDisc(canvas);
    Glyph(canvas, C::Grown(C::Polygon({{52, 40}, {52, 88}, {92, 64}}), 4.0f),
          C::Paint([](P) { return kWhite; }));
    return image;
}

engine::Image RetryIcon() {
    engine::Image image(128, 128, kClear);
    PanelCanvas canvas(image);
    IconDisc(canvas);
    // Three quarters of a circle, clockwise from the top right, ending in an arrowhead.
    std::vector<P> arc;
    constexpr float r = 27.0f;
    for (int i = 0; i <= 24; ++i) {
        const float a = (60.0f + 270.0f * static_cast<float>(i) / 24.0f) * kPi / 180.0f;
        arc.push_back({64 + r * std::sin(a), 64 - r * std::cos(a)});
    }
    const float end = 330.0f * kPi / 180.0f;
    const P tip{64 + r * std::sin(end), 64 - r * std::cos(end)};
    // The head points along the circle (clockwise at its end).
    const P along{std::cos(end), std::sin(end)};
    const P out{std::sin(end), -std::cos(end)};
    const std::vector<P> head{{tip.x + along.x * 14, tip.y + along.y * 14},
                              {tip.x - along.x * 4 + out.x * 14, tip.y - along.y * 4 + out.y * 14},
                              {tip.x - along.x * 4 - out.x * 14, tip.y - along.y * 4 - out.y * 14}};
    Glyph(canvas, C::Either(C::Line(arc, 9.0f), C::Grown(C::Polygon(head), 1.5f)), [](P) { return kWhite; });
    return image;
}

engine::Image QuitIcon() {
    engine::Image image(128, 128, kClear);
    PanelCanvas canvas(image);
    IconDisc(canvas);
    // A door frame, its leaf swung open, and an arrow leaving through it.
    const auto frame = C::Outline(C::Box(36, 30, 74, 98, 3), 5.0f);
    const auto leaf = C::Polygon({{39, 33}, {60, 40}, {60, 104}, {39, 95}});
    Glyph(canvas, C::Either(frame, leaf), [](P) { return kWhite; });
    canvas.Fill(C::Circle({55, 70}, 3.5f), Color{26, 54, 150, 255});
    const auto arrow = C::Either(C::Line({{70, 64}, {94, 64}}, 8.0f),
                                 C::Grown(C::Polygon({{90, 50}, {106, 64}, {90, 78}}), 1.5f));
    Glyph(canvas, arrow, C::Linear({70, 50}, Color{255, 240, 170, 255}, {106, 78}, Color{255, 180, 50, 255}));
    return image;
}

// The picture's frame (border 44 on every side): a gold rim with a bevelled inner edge and a fine
// light line, open in the middle.
engine::Image PictureFrame() {
    constexpr float s = 160.0f;
    engine::Image image(static_cast<int>(s), static_cast<int>(s), kClear);
    PanelCanvas canvas(image);
    const auto outer = C::Box(6, 6, s - 6, s - 6, 22);
    const auto opening = C::Box(28, 28, s - 28, s - 28, 6);
    canvas.Glow(C::Minus(C::Shifted(outer, {0, 3}), C::Grown(opening, -4.0f)), 6.0f, kShadow);
    canvas.Fill(C::Minus(outer, opening), GoldPaint(6, 6, s - 6, s - 6));
    canvas.Fill(C::Outline(C::Grown(opening, 3.0f), 3.0f), Color{90, 50, 10, 220});
    canvas.Fill(C::Outline(C::Box(9, 9, s - 9, s - 9, 19), 2.0f), Color{255, 250, 220, 170});
    canvas.Fill(C::Outline(C::Box(17, 17, s - 17, s - 17, 12), 1.5f), Color{140, 84, 16, 160});
    return image;
}

// The stand-in for a missing picture: a record sleeve in violet and blue with a vinyl disc (grooves,
// a sheen and a warm label), a pair of notes, sparkles and two title lines.
engine::Image PictureFallback() {
    constexpr float w = 336.0f, h = 540.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto sleeve = C::Box(0, 0, w, h);
    canvas.Fill(sleeve, C::Stops({0, 0}, {w * 0.3f, h},
                                 {{0.0f, Color{92, 40, 150, 255}},
                                  {0.55f, Color{40, 44, 132, 255}},
                                  {1.0f, Color{14, 20, 64, 255}}}));
    canvas.Fill(C::Polygon({{0, 0}, {w * 0.55f, 0}, {w, h * 0.45f}, {w, h * 0.62f}}),
                C::Linear({0, 0}, Color{255, 255, 255, 40}, {w, h * 0.6f}, Color{255, 255, 255, 0}));
    const P centre{w / 2, 232};
    constexpr float disc = 142.0f;
    canvas.Glow(C::Circle({centre.x + 5, centre.y + 8}, disc), 16.0f, Color{0, 0, 10, 170});
    canvas.Fill(C::Circle(centre, disc), Color{16, 16, 22, 255});
    for (float r = 62.0f; r < disc - 4.0f; r += 6.5f)
        canvas.Fill(C::Outline(C::Circle(centre, r), 1.2f), Color{48, 48, 62, 220});
    canvas.Fill(C::Outline(C::Circle(centre, disc), 2.0f), Color{70, 70, 90, 255});
    // The sheen: two bright wedges across the grooves.
    canvas.Fill(C::Minus(C::Circle(centre, disc - 2), C::Circle(centre, 56)), [=](P p) {
        const float a = std::atan2(p.y - centre.y, p.x - centre.x);
        const float shine = std::pow(std::fabs(std::cos(a + 0.75f)), 14.0f);
        return C::WithAlpha(Color{200, 210, 255, 255}, static_cast<int>(90.0f * shine));
    });
    canvas.Fill(C::Circle(centre, 54), C::Radial({centre.x - 16, centre.y - 18}, 76,
                                                 Color{255, 196, 110, 255}, Color{226, 60, 120, 255}));
    canvas.Fill(C::Outline(C::Circle(centre, 46), 2.0f), Color{255, 255, 255, 110});
    canvas.Fill(C::Polygon(C::Star({centre.x, centre.y - 26}, 5, 11, 5)), Color{255, 250, 220, 230});
    canvas.Fill(C::Circle(centre, 7), Color{14, 20, 64, 255});
    // Two beamed notes.
    const Color ink{255, 196, 236, 235};
    const float nx = w / 2 - 30, ny = 432;
    canvas.Fill(C::Either(C::Circle({nx, ny + 28}, 12), C::Circle({nx + 52, ny + 20}, 12)), ink);
    canvas.Fill(
        C::Either(C::Box(nx + 7, ny - 22, nx + 12, ny + 28), C::Box(nx + 59, ny - 30, nx + 64, ny + 20)),
        ink);
    canvas.Fill(C::Polygon({{nx + 7, ny - 22}, {nx + 64, ny - 32}, {nx + 64, ny - 22}, {nx + 7, ny - 12}}),
                ink);
    // Title lines.
    canvas.Fill(C::Box(w / 2 - 100, 482, w / 2 + 100, 496, 7), Color{255, 255, 255, 120});
    canvas.Fill(C::Box(w / 2 - 64, 506, w / 2 + 64, 516, 5), Color{255, 255, 255, 70});
    Sparkle(canvas, {44, 64}, 18, kWhite);
    Sparkle(canvas, {w - 46, 96}, 12, Color{255, 230, 170, 255});
    Sparkle(canvas, {52, 400}, 10, Color{200, 220, 255, 255});
    Sparkle(canvas, {w - 40, 392}, 16, kWhite);
    return image;
}

// The plate behind the combo number: a dark glassy lozenge with gold lines fading along its edges
// and a gold diamond at each point.
engine::Image ComboPlate() {
    constexpr float w = 520.0f, h = 180.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto plate = C::Polygon(Lozenge(16, 28, w - 16, h - 28, 56));
    canvas.Glow(plate, 14.0f, Color{80, 120, 255, 70});
    canvas.Fill(plate, C::Stops({0, 28}, {0, h - 28},
                                {{0.0f, Color{40, 52, 110, 190}},
                                 {0.5f, Color{14, 18, 50, 170}},
                                 {1.0f, Color{8, 10, 34, 200}}}));
    auto edge = [&](float y) {
        canvas.Fill(C::Line({{72, y}, {w - 72, y}}, 3.0f), [=](P p) {
            const float along = std::fabs(p.x - w / 2) / (w / 2 - 72);
            return Faded(kGoldLight, 1.0f - along * along);
        });
    };
    edge(34);
    edge(h - 34);
    for (const float x : {16.0f, w - 16.0f}) {
        const float y = h / 2;
        canvas.Fill(C::Polygon({{x, y - 12}, {x + 9, y}, {x, y + 12}, {x - 9, y}}),
                    GoldPaint(x - 9, y - 12, x + 9, y + 12));
    }
    return image;
}

// The strip behind the grade word: a soft dark pill fading out at its ends.
engine::Image ComboLabel() {
    constexpr float w = 384.0f, h = 64.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    canvas.Fill(C::Box(4, 10, w - 4, h - 10, 22), [=](P p) {
        const float along = std::fabs(p.x - w / 2) / (w / 2);
        return C::WithAlpha(Color{6, 8, 28, 255}, static_cast<int>(170.0f * (1.0f - std::pow(along, 3.0f))));
    });
    canvas.Fill(C::Line({{60, h - 12}, {w - 60, h - 12}}, 2.0f), [=](P p) {
        const float along = std::fabs(p.x - w / 2) / (w / 2 - 60);
        return Faded(Color{255, 255, 255, 150}, 1.0f - along);
    });
    return image;
}

// The burst of a broken combo: a spiked white ring, tinted when drawn.
engine::Image ComboBreak() {
    constexpr float s = 256.0f;
    engine::Image image(static_cast<int>(s), static_cast<int>(s), kClear);
    PanelCanvas canvas(image);
    const P centre{s / 2, s / 2};
    const auto ring = C::Minus(C::Either(C::Circle(centre, 104), C::Polygon(C::Star(centre, 12, 126, 100))),
                               C::Circle(centre, 86));
    canvas.Fill(ring, C::Radial(centre, 126, kWhite, Color{255, 255, 255, 60}));
    canvas.Fill(C::Outline(C::Circle(centre, 96), 4.0f), kWhite);
    return image;
}

// The full-combo banner: a blue ribbon arching over a wide star burst, with folded tails, gold
// trims, gold stars at its ends and sparkles around.
engine::Image FullComboRibbon() {
    constexpr float w = 1280.0f, h = 240.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const P centre{w / 2, h / 2};
    // The burst, stretched wide.
    std::vector<P> rays = C::Star({0, 0}, 22, 1.0f, 0.22f, 4.0f);
    for (P& ray : rays)
        ray = {centre.x + ray.x * 560.0f, centre.y + ray.y * 116.0f};
    canvas.Fill(C::Polygon(rays), [=](P p) {
        const float t = std::hypot((p.x - centre.x) / 560.0f, (p.y - centre.y) / 116.0f);
        return C::WithAlpha(Color{255, 244, 190, 255}, static_cast<int>(210.0f * std::max(0.0f, 1.0f - t)));
    });
    // The ribbon's top edge arches: its ends sit lower than its middle.
    constexpr float left = 130.0f, right = w - 130.0f, depth = 108.0f;
    auto top = [=](float x) {
        const float u = (x - centre.x) / (right - centre.x);
        return 58.0f + 16.0f * u * u;
    };
    auto band = [&](float inset) {
        std::vector<P> points;
        for (int i = 0; i <= 32; ++i) {
            const float x = left + inset + (right - left - 2 * inset) * static_cast<float>(i) / 32.0f;
            points.push_back({x, top(x) + inset});
        }
        for (int i = 32; i >= 0; --i) {
            const float x = left + inset + (right - left - 2 * inset) * static_cast<float>(i) / 32.0f;
            points.push_back({x, top(x) + depth - inset});
        }
        return points;
    };
    // Tails behind the ends, notched, with the fold in shadow.
    for (const float side : {-1.0f, 1.0f}) {
        const float end = side < 0 ? left : right;
        const float outer = end + side * 110.0f;
        const float y0 = top(end) + 24.0f, y1 = y0 + depth - 8.0f;
        const float inner = end - side * 34.0f;
        const std::vector<P> tail{
            {inner, y0}, {outer, y0}, {outer + side * -34.0f, (y0 + y1) / 2}, {outer, y1}, {inner, y1}};
        canvas.Fill(C::Grown(C::Polygon(tail), 3.0f), Color{250, 214, 120, 255});
        canvas.Fill(C::Polygon(tail),
                    C::Linear({0, y0}, Color{40, 110, 220, 255}, {0, y1}, Color{14, 46, 130, 255}));
        canvas.Fill(C::Polygon({{end, y1 - 10}, {inner, y1}, {end, y1 + 2}}), Color{8, 26, 80, 255});
    }
    const auto body = C::Polygon(band(0));
    canvas.Glow(body, 16.0f, Color{110, 190, 255, 140});
    canvas.Fill(C::Grown(body, 3.0f), Color{250, 214, 120, 255});
    canvas.Fill(body, [=](P p) {
        const float t = std::clamp((p.y - top(p.x)) / depth, 0.0f, 1.0f);
        const Color a{84, 168, 246, 255}, b{36, 114, 226, 255}, c{20, 72, 192, 255}, d{12, 42, 132, 255};
        if (t < 0.45f)
            return C::Mix(a, b, t / 0.45f);
        if (t < 0.55f)
            return C::Mix(b, c, (t - 0.45f) / 0.1f);
        return C::Mix(c, d, (t - 0.55f) / 0.45f);
    });
    // Gold trims along both edges, a little inside.
    const std::vector<P> trim = band(9);
    canvas.Fill(C::Line({trim.begin(), trim.begin() + 33}, 3.0f), Color{255, 236, 160, 230});
    canvas.Fill(C::Line({trim.begin() + 33, trim.end()}, 3.0f), Color{255, 214, 110, 230});
    GoldStar(canvas, {left + 8, top(left) + depth / 2}, 34);
    GoldStar(canvas, {right - 8, top(right) + depth / 2}, 34);
    const float sparkles[][3] = {{300, 30, 14},  {980, 26, 12}, {420, 212, 10}, {860, 214, 14},
                                 {1190, 40, 10}, {86, 44, 12},  {560, 22, 8},   {720, 222, 8}};
    for (const auto& s : sparkles)
        Sparkle(canvas, {s[0], s[1]}, s[2], s[1] < h / 2 ? kWhite : Color{255, 236, 170, 255});
    return image;
}

// A word plate of the all-perfect banner: a dark amber plate in a bright gold rim on a gold burst.
engine::Image AllPerfectPlate() {
    constexpr float w = 192.0f, h = 160.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const P centre{w / 2, h / 2};
    canvas.Fill(C::Polygon(C::Star(centre, 16, 80, 40)),
                C::Radial(centre, 80, Color{255, 236, 150, 230}, Color{255, 190, 60, 0}));
    const auto rim = C::Grown(C::Polygon(Lozenge(16, 34, w - 16, h - 34, 24)), 6.0f);
    canvas.Glow(rim, 10.0f, Color{255, 220, 110, 160});
    canvas.Fill(rim, C::Stops({0, 28}, {0, h - 28},
                              {{0.0f, Color{255, 250, 210, 255}},
                               {0.5f, Color{255, 206, 70, 255}},
                               {1.0f, Color{200, 130, 20, 255}}}));
    const auto body = C::Grown(rim, -6.0f);
    canvas.Fill(body, C::Linear({0, 34}, Color{120, 62, 6, 255}, {0, h - 34}, Color{62, 24, 0, 255}));
    canvas.Fill(C::Both(body, C::Box(0, 0, w, h / 2)),
                C::Linear({0, 34}, Color{255, 240, 200, 70}, {0, h / 2}, Color{255, 240, 200, 0}));
    Sparkle(canvas, {w - 34, 36}, 14, kWhite);
    return image;
}

// The spark that runs along the all-perfect banner: a gold eight-pointed star on a white glow.
engine::Image AllPerfectSpark() {
    constexpr float s = 96.0f;
    engine::Image image(static_cast<int>(s), static_cast<int>(s), kClear);
    PanelCanvas canvas(image);
    const P centre{s / 2, s / 2};
    canvas.Fill(C::Circle(centre, 46),
                C::Radial(centre, 46, Color{255, 250, 220, 220}, Color{255, 200, 80, 0}));
    canvas.Fill(C::Polygon(C::Star(centre, 8, 46, 9)),
                C::Radial(centre, 46, kWhite, Color{255, 200, 60, 120}));
    canvas.Fill(C::Circle(centre, 9), kWhite);
    return image;
}

// The challenge panel's frame (border 48 on every side): a dark blue glass body, a cyan rim and
// inner line, and a cyan accent bar down its left side.
engine::Image ConditionFrame() {
    constexpr float w = 192.0f, h = 128.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto outer = C::Box(4, 4, w - 4, h - 4, 22);
    canvas.Fill(outer, C::Stops({0, 4}, {0, h - 4},
                                {{0.0f, Color{34, 50, 100, 232}},
                                 {0.36f, Color{12, 18, 46, 226}},
                                 {0.64f, Color{12, 18, 46, 226}},
                                 {1.0f, Color{6, 10, 30, 232}}}));
    canvas.Fill(C::Outline(outer, 3.0f),
                C::Linear({0, 4}, Color{150, 220, 255, 240}, {0, h - 4}, Color{50, 130, 230, 240}));
    canvas.Fill(C::Outline(C::Box(10, 10, w - 10, h - 10, 16), 1.5f), Color{100, 190, 255, 70});
    canvas.Fill(C::Box(14, 26, 20, h - 26, 3),
                C::Linear({0, 26}, Color{140, 230, 255, 255}, {0, h - 26}, Color{40, 120, 230, 255}));
    return image;
}

// The gauge's groove (border 16 left and right): a dark inset track with a light rim.
engine::Image GaugeTrack() {
    constexpr float w = 96.0f, h = 32.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto track = C::Box(1, 2, w - 1, h - 2, 13);
    canvas.Fill(track, Color{4, 8, 22, 235});
    canvas.Fill(C::Both(track, C::Box(0, 0, w, 11)),
                C::Linear({0, 2}, Color{0, 0, 0, 140}, {0, 11}, Color{0, 0, 0, 0}));
    canvas.Fill(C::Outline(track, 2.0f), Color{110, 136, 190, 210});
    return image;
}

// The gauge's fill, cut from its right as the margin shrinks: green to cyan with a gloss and faint
// slanted stripes.
engine::Image GaugeFill() {
    constexpr float w = 512.0f, h = 24.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const auto bar = C::Box(1, 1, w - 1, h - 1, 10);
    canvas.Fill(bar, C::Linear({0, 0}, Color{70, 230, 150, 255}, {w, 0}, Color{80, 200, 255, 255}));
    canvas.Fill(bar, [](P p) {
        const float stripe = std::fmod(p.x + p.y, 28.0f);
        return C::WithAlpha(kWhite, stripe < 10.0f ? 34 : 0);
    });
    canvas.Fill(C::Both(bar, C::Box(0, 0, w, h * 0.45f)),
                C::Linear({0, 1}, Color{255, 255, 255, 130}, {0, h * 0.45f}, Color{255, 255, 255, 20}));
    canvas.Fill(C::Both(bar, C::Box(0, h * 0.7f, w, h)), Color{0, 40, 60, 50});
    return image;
}

// A round badge with a glow, a white rim and a white mark.
engine::Image Badge(Color light, Color dark, const PanelShape& mark) {
    engine::Image image(128, 128, kClear);
    PanelCanvas canvas(image);
    const P centre{64, 64};
    canvas.Glow(C::Circle(centre, 50), 12.0f, Faded(dark, 0.6f));
    canvas.Fill(C::Circle(centre, 54), kWhite);
    canvas.Fill(C::Circle(centre, 49), C::Radial({50, 46}, 70, light, dark));
    canvas.Fill(C::Both(C::Circle(centre, 49), C::Box(0, 0, 128, 58)),
                C::Linear({0, 15}, Color{255, 255, 255, 90}, {0, 58}, Color{255, 255, 255, 0}));
    canvas.Fill(C::Shifted(mark, {2, 3}), Color{0, 0, 0, 90});
    canvas.Fill(mark, kWhite);
    return image;
}

engine::Image ClearMark() {
    return Badge(Color{160, 255, 176, 255}, Color{24, 150, 64, 255},
                 C::Line({{40, 66}, {57, 83}, {89, 46}}, 12.0f));
}

engine::Image FailMark() {
    return Badge(Color{255, 160, 150, 255}, Color{196, 28, 40, 255},
                 C::Either(C::Line({{45, 45}, {83, 83}}, 12.0f), C::Line({{83, 45}, {45, 83}}, 12.0f)));
}

}  // namespace

std::vector<GamePicture> StagePanelPainter::Paint() {
    std::vector<GamePicture> pictures;
    auto add = [&](std::string name, engine::Image image) {
        pictures.push_back({std::move(name), std::move(image)});
    };
    add("StageReadyBand", ReadyBand());
    add("StageReadyBar", ReadyBar());
    add("StageReadyPlate", ReadyPlate());
    add("StagePauseFrame", PauseFrame());
    add("StagePauseTitle", TitleTrim());
    add("StageButtonPlate", ButtonPlate());
    add("StageIconResume", ResumeIcon());
    add("StageIconRetry", RetryIcon());
    add("StageIconQuit", QuitIcon());
    add("StagePictureFrame", PictureFrame());
    add("StagePictureFallback", PictureFallback());
    add("StageComboPlate", ComboPlate());
    add("StageComboLabel", ComboLabel());
    add("StageComboBreak", ComboBreak());
    add("StageFullComboRibbon", FullComboRibbon());
    add("StageAllPerfectPlate", AllPerfectPlate());
    add("StageAllPerfectSpark", AllPerfectSpark());
    add("StageConditionFrame", ConditionFrame());
    add("StageGaugeTrack", GaugeTrack());
    add("StageGaugeFill", GaugeFill());
    add("StageMarkClear", ClearMark());
    add("StageMarkFail", FailMark());
    return pictures;
}

}  // namespace artgen
