#include "tools/artgen/TutorialPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/GamePainter.h"
#include "tools/artgen/PanelCanvas.h"
#include "tools/artgen/PictureComposer.h"
#include "tools/artgen/TutorialParts.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr float kW = TutorialParts::Width;
constexpr float kH = TutorialParts::Height;
constexpr Color kOutline = TutorialParts::Outline;
constexpr Color kWhite = TutorialParts::White;
constexpr Color kGold = TutorialParts::Gold;

PanelCanvas Field(engine::Image& image) {
    PanelCanvas canvas(image);
    TutorialParts::Field(canvas);
    TutorialParts::Frame(canvas);
    return canvas;
}

// A round word note with its outline, gradient body and glint.
void Note(PanelCanvas& canvas, P at, float radius) {
    canvas.Fill(C::Circle(at, radius + 3), kOutline);
    canvas.Fill(C::Circle(at, radius), C::Radial({at.x - radius * 0.3f, at.y - radius * 0.3f}, radius * 1.4f,
                                                 Color{150, 225, 255, 255}, Color{30, 110, 220, 255}));
    canvas.Fill(C::Outline(C::Circle(at, radius * 0.6f), 2.5f), Color{255, 255, 255, 220});
}

void Finger(PanelCanvas& canvas, P tip) {
    TutorialParts::Finger(canvas, tip);
}

void Touch(PanelCanvas& canvas, P at, float radius) {
    TutorialParts::Touch(canvas, at, radius);
}

// A picture of the play field by name, as the game draws it.
const engine::Image& GameArt(const std::string& name) {
    static const std::vector<GamePicture> pictures = GamePainter::Paint();
    for (const GamePicture& picture : pictures)
        if (picture.name == name)
            return picture.image;
    static const engine::Image none;
    return none;
}

// The picture centred on `at`, `size` across.
void Put(engine::Image& image, const std::string& name, P at, float size) {
    PictureComposer::Place(image, GameArt(name), at.x - size / 2, at.y - size / 2, size, size);
}

// The lyric path across the field, a wave `height` high around `base`; its points, left to right.
std::vector<P> LyricPath(PanelCanvas& canvas, float base, float height, float waves) {
    std::vector<P> path;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        path.push_back({40 + t * 400, base - height * std::sin(t * std::numbers::pi_v<float> * waves)});
    }
    canvas.Fill(C::Line(path, 10), Color{255, 255, 255, 40});
    canvas.Fill(C::Line(path, 3), Color{255, 255, 255, 110});
    return path;
}

engine::Image WordNotes() {
    engine::Image image = TutorialParts::Page();
    PanelCanvas canvas = Field(image);
    LyricPath(canvas, 190, 90, 1.2f);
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
    engine::Image image = TutorialParts::Page();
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
    engine::Image image = TutorialParts::Page();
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

// A word hold note under a finger with its ring half filled, and a falling hold note's long bar held
// down on its lane.
engine::Image HoldNotes() {
    engine::Image image = TutorialParts::Page();
    PanelCanvas canvas = Field(image);
    const P note{150, 140};
    // The ring fills clockwise from the top while the finger stays down.
    std::vector<P> arc{note};
    for (int i = 0; i <= 40; ++i) {
        const float a = std::numbers::pi_v<float> * 1.3f * static_cast<float>(i) / 40.0f;
        arc.push_back({note.x + 70 * std::sin(a), note.y - 70 * std::cos(a)});
    }
    canvas.Fill(C::Outline(C::Circle(note, 66), 10), Color{60, 30, 110, 200});
    canvas.Fill(C::Both(C::Outline(C::Circle(note, 66), 10), C::Polygon(arc)), Color{200, 160, 255, 255});
    Put(image, "WordHoldNote", note, 96);
    canvas.Glow(C::Circle(note, 20), 26, Color{255, 250, 200, 110});
    TutorialParts::Finger(canvas, {note.x + 4, note.y + 40}, true);
    // A lane with a falling hold: its head on the line and its strip reaching up.
    constexpr float lane0 = 330, lane1 = 410, line = 222;
    canvas.Fill(C::Box(lane0, 12, lane1, kH - 12, 6), Color{0, 0, 0, 90});
    canvas.Fill(C::Box(lane0 + 14, 40, lane1 - 14, line, 8),
                C::Linear({0, 40}, Color{180, 140, 255, 120}, {0, line}, Color{120, 70, 220, 230}));
    canvas.Glow(C::Box(lane0 - 10, line - 3, lane1 + 10, line + 3), 10, Color{255, 210, 90, 160});
    canvas.Fill(C::Box(lane0 - 10, line - 3, lane1 + 10, line + 3), kGold);
    PictureComposer::Place(image, GameArt("FallHoldNote"), lane0, line - 20, lane1 - lane0, 40);
    canvas.Fill(C::Box(lane0 + 14, 34, lane1 - 14, 46, 6), Color{220, 200, 255, 255});
    Finger(canvas, {(lane0 + lane1) / 2 - 4, line + 10});
    return image;
}

// An arrow note touched on the beat and flicked the way its arrow points, leaving a streak.
engine::Image FlickNotes() {
    engine::Image image = TutorialParts::Page();
    PanelCanvas canvas = Field(image);
    const P note{170, 150};
    // The streak of the flick, widening towards the upper right.
    canvas.Fill(
        C::Polygon({{note.x, note.y - 12},
                    {note.x + 200, note.y - 110},
                    {note.x + 220, note.y - 70},
                    {note.x, note.y + 12}}),
        C::Linear(note, Color{255, 200, 120, 30}, {note.x + 210, note.y - 90}, Color{255, 230, 170, 200}));
    Put(image, "WordArrowNote", note, 100);
    // The arrow on the note points the way to flick.
    engine::Image arrow(128, 128, {0, 0, 0, 0});
    const engine::Image& up = GameArt("Arrow");
    // Turned a quarter to the right and tilted up: drawn over the note as the game turns it.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float dx = static_cast<float>(x) - 63.5f, dy = static_cast<float>(y) - 63.5f;
            const float a = std::atan2(200.0f, 110.0f);
            const float sx = dx * std::cos(a) + dy * std::sin(a) + 63.5f;
            const float sy = -dx * std::sin(a) + dy * std::cos(a) + 63.5f;
            if (sx >= 0 && sy >= 0 && sx < 128 && sy < 128 && !up.Empty())
                arrow.Set(x, y, up.At(static_cast<int>(sx), static_cast<int>(sy)));
        }
    PictureComposer::Place(image, arrow, note.x - 34, note.y - 34, 68, 68);
    TutorialParts::Arrow(canvas, {note.x + 64, note.y - 36}, {note.x + 170, note.y - 94}, 9,
                         Color{255, 170, 60, 255});
    TutorialParts::Finger(canvas, {note.x + 200, note.y - 92}, true);
    for (P spark : {P{note.x - 40, note.y - 50}, P{note.x + 30, note.y + 56}, P{note.x + 210, note.y - 120}})
        TutorialParts::Sparkle(canvas, spark, 12);
    return image;
}

// A row of small drag notes along the lyric path and a finger sliding through them.
engine::Image DragNotes() {
    engine::Image image = TutorialParts::Page();
    PanelCanvas canvas = Field(image);
    const std::vector<P> path = LyricPath(canvas, 170, 60, 1.6f);
    // The finger has come from the left: a glowing trail behind it.
    std::vector<P> passed(path.begin(), path.begin() + 11);
    canvas.Fill(C::Line(passed, 14), Color{170, 255, 180, 90});
    canvas.Fill(C::Line(passed, 5), Color{230, 255, 230, 220});
    for (int i = 4; i <= 22; i += 3)
        Put(image, "WordDragNote", path[static_cast<size_t>(i)], i <= 10 ? 34 : 44);
    const P tip = path[10];
    Touch(canvas, tip, 26);
    Finger(canvas, {tip.x + 2, tip.y + 10});
    TutorialParts::Arrow(canvas, {tip.x + 60, tip.y + 62}, {tip.x + 150, tip.y + 40}, 7,
                         Color{150, 240, 160, 255});
    return image;
}

}  // namespace

std::vector<PortraitPicture> TutorialPainter::Paint() {
    const std::string base = "Art/Tutorial/T" + std::to_string(GameTutorial) + "_";
    return {
        {base + "1.png", WordNotes()}, {base + "2.png", FallingNotes()}, {base + "3.png", TimingWindows()},
        {base + "4.png", HoldNotes()}, {base + "5.png", FlickNotes()},   {base + "6.png", DragNotes()},
    };
}

}  // namespace artgen
