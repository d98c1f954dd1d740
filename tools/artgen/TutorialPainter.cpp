#include "tools/artgen/TutorialPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr float kW = 480.0f;
constexpr float kH = 270.0f;
constexpr Color kOutline{14, 18, 40, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGold{250, 200, 70, 255};

// The play field: a deep blue gradient with a soft vignette and a frame.
PanelCanvas Field(engine::Image& image) {
    PanelCanvas canvas(image);
    canvas.Fill(C::Box(0, 0, kW, kH),
                C::Linear({0, 0}, Color{30, 40, 90, 255}, {0, kH}, Color{12, 16, 40, 255}));
    canvas.Fill(C::Circle({kW / 2, kH / 2}, kW * 0.55f),
                C::Radial({kW / 2, kH / 2}, kW * 0.55f, Color{90, 110, 200, 60}, Color{90, 110, 200, 0}));
    canvas.Fill(C::Outline(C::Box(2, 2, kW - 2, kH - 2, 12), 4), Color{120, 150, 230, 255});
    return canvas;
}

// A round word note with its outline, gradient body and glint.
void Note(PanelCanvas& canvas, P at, float radius) {
    canvas.Fill(C::Circle(at, radius + 3), kOutline);
    canvas.Fill(C::Circle(at, radius), C::Radial({at.x - radius * 0.3f, at.y - radius * 0.3f}, radius * 1.4f,
                                                 Color{150, 225, 255, 255}, Color{30, 110, 220, 255}));
    canvas.Fill(C::Outline(C::Circle(at, radius * 0.6f), 2.5f), Color{255, 255, 255, 220});
}

// A finger pointing down at `tip`, with the knuckles of its hand behind.
void Finger(PanelCanvas& canvas, P tip) {
    const Color skin{250, 214, 184, 255};
    const Color shade{226, 176, 140, 255};
    const PanelShape finger = C::Line({tip, {tip.x + 16, tip.y - 46}}, 22);
    const PanelShape hand = C::Box(tip.x + 6, tip.y - 86, tip.x + 62, tip.y - 36, 18);
    canvas.Fill(C::Grown(C::Either(finger, hand), 3), kOutline);
    canvas.Fill(hand, C::Linear({tip.x, tip.y - 86}, skin, {tip.x + 62, tip.y - 36}, shade));
    canvas.Fill(finger, C::Linear({tip.x, tip.y - 46}, skin, {tip.x + 20, tip.y}, shade));
    canvas.Fill(C::Box(tip.x - 4, tip.y - 12, tip.x + 8, tip.y - 2, 4), Color{255, 236, 226, 255});
    for (int k = 1; k <= 2; ++k)
        canvas.Fill(C::Line({{tip.x + 14 + 14 * k, tip.y - 62}, {tip.x + 14 + 14 * k, tip.y - 44}}, 2),
                    shade);
}

// A burst of light where a touch lands.
void Touch(PanelCanvas& canvas, P at, float radius) {
    canvas.Glow(C::Circle(at, radius * 0.4f), radius, Color{255, 250, 200, 160});
    canvas.Fill(C::Outline(C::Circle(at, radius), 3), Color{255, 250, 200, 230});
    canvas.Fill(C::Polygon(C::Star(at, 8, radius * 1.3f, radius * 0.45f)), Color{255, 250, 220, 120});
}

engine::Image WordNotes() {
    engine::Image image(static_cast<int>(kW), static_cast<int>(kH), Color{0, 0, 0, 255});
    PanelCanvas canvas = Field(image);
    std::vector<P> path;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        path.push_back({40 + t * 400, 190 - 90 * std::sin(t * std::numbers::pi_v<float> * 1.2f)});
    }
    canvas.Fill(C::Line(path, 10), Color{255, 255, 255, 40});
    canvas.Fill(C::Line(path, 3), Color{255, 255, 255, 110});
    const P notes[] = {{120, 128}, {230, 100}, {340, 118}};
    for (size_t i = 0; i < 3; ++i) {
        // Each note's approach ring closes in on it: the first is about to be hit.
        canvas.Fill(C::Outline(C::Circle(notes[i], 26.0f + 12.0f * static_cast<float>(i + 1)), 3),
                    Color{140, 220, 255, static_cast<uint8_t>(220 - 60 * i)});
        Note(canvas, notes[i], 24);
    }
    Touch(canvas, notes[0], 34);
    Finger(canvas, {notes[0].x + 6, notes[0].y + 12});
    return image;
}

engine::Image FallingNotes() {
    engine::Image image(static_cast<int>(kW), static_cast<int>(kH), Color{0, 0, 0, 255});
    PanelCanvas canvas = Field(image);
    constexpr float left = 100, right = 380, line = 222;
    const float lane = (right - left) / 4.0f;
    canvas.Fill(C::Box(left, 10, right, kH - 10), Color{0, 0, 0, 90});
    for (int i = 0; i <= 4; ++i) {
        const float x = left + lane * static_cast<float>(i);
        canvas.Fill(C::Line({{x, 10}, {x, kH - 10}}, 2), Color{150, 170, 240, 120});
    }
    canvas.Glow(C::Box(left, line - 3, right, line + 3), 10, Color{255, 210, 90, 160});
    canvas.Fill(C::Box(left, line - 3, right, line + 3), kGold);
    const float heights[] = {80, 150, 40, 214};
    for (int i = 0; i < 4; ++i) {
        const float x0 = left + lane * static_cast<float>(i) + 6, x1 = x0 + lane - 12;
        const float y = heights[i];
        const PanelShape bar = C::Box(x0, y - 10, x1, y + 10, 6);
        canvas.Fill(C::Grown(bar, 2.5f), kOutline);
        canvas.Fill(
            bar, C::Linear({x0, y - 10}, Color{170, 255, 240, 255}, {x0, y + 10}, Color{30, 170, 200, 255}));
        canvas.Fill(C::Line({{x0 + 6, y - 5}, {x1 - 6, y - 5}}, 2), Color{255, 255, 255, 170});
    }
    // The fourth lane's note meets the line under the finger.
    const P hit{left + lane * 3.5f, line};
    Touch(canvas, hit, 30);
    Finger(canvas, {hit.x - 2, hit.y + 8});
    return image;
}

engine::Image TimingWindows() {
    engine::Image image(static_cast<int>(kW), static_cast<int>(kH), Color{0, 0, 0, 255});
    PanelCanvas canvas = Field(image);
    constexpr float cx = kW / 2, top = 150, bottom = 196;
    struct Band {
        float half;
        Color color;
    };
    // From a miss outside to Perfect+ at the beat.
    const Band bands[] = {{210, {110, 110, 130, 255}},
                          {170, {70, 140, 240, 255}},
                          {120, {80, 200, 120, 255}},
                          {72, {250, 220, 90, 255}},
                          {28, {255, 170, 40, 255}}};
    canvas.Fill(C::Box(cx - 214, top - 4, cx + 214, bottom + 4, 10), kOutline);
    for (const Band& band : bands)
        canvas.Fill(
            C::Box(cx - band.half, top, cx + band.half, bottom, 8),
            C::Linear({0, top}, band.color, {0, bottom}, C::Mix(band.color, Color{0, 0, 0, 255}, 0.3f)));
    canvas.Fill(C::Line({{cx, top - 18}, {cx, bottom + 18}}, 3), kWhite);
    // The beat: a note coming down to the centre, and the star of a Perfect+.
    Note(canvas, {cx, 78}, 26);
    canvas.Fill(C::Polygon({{cx - 12, 112}, {cx + 12, 112}, {cx, 130}}), Color{255, 255, 255, 200});
    const std::vector<P> star = C::Star({cx, bottom + 40}, 5, 20, 9);
    canvas.Fill(C::Grown(C::Polygon(star), 2.5f), kOutline);
    canvas.Fill(C::Polygon(star), C::Radial({cx - 5, bottom + 34}, 24, Color{255, 250, 210, 255}, kGold));
    // Late and early arrows beside the band.
    for (float side : {-1.0f, 1.0f}) {
        const float x = cx + side * 228;
        canvas.Fill(C::Polygon({{x, top + 23 - 14}, {x + side * 16, top + 23}, {x, top + 23 + 14}}),
                    Color{200, 210, 240, 200});
    }
    return image;
}

}  // namespace

std::vector<PortraitPicture> TutorialPainter::Paint() {
    const std::string base = "Art/Tutorial/T" + std::to_string(GameTutorial) + "_";
    return {
        {base + "1.png", WordNotes()},
        {base + "2.png", FallingNotes()},
        {base + "3.png", TimingWindows()},
    };
}

}  // namespace artgen
