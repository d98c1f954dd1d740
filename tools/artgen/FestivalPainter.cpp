#include "tools/artgen/FestivalPainter.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using PC = PanelCanvas;

constexpr Color White{255, 255, 255, 255};
constexpr Color Ink{38, 32, 30, 255};

// A string of little triangle flags hanging between two points.
void Bunting(PanelCanvas& canvas, PanelPoint from, PanelPoint to, float sag, int flags) {
    std::vector<PanelPoint> rope;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        rope.push_back(
            {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + sag * 4.0f * t * (1.0f - t)});
    }
    canvas.Fill(PC::Line(rope, 1.6f), Color{90, 70, 50, 255});
    const Color colours[4] = {
        {232, 80, 70, 255}, {250, 200, 70, 255}, {80, 170, 220, 255}, {110, 200, 120, 255}};
    for (int i = 0; i < flags; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(flags);
        const float x = from.x + (to.x - from.x) * t;
        const float y = from.y + (to.y - from.y) * t + sag * 4.0f * t * (1.0f - t);
        const std::vector<PanelPoint> flag = {{x - 7.0f, y}, {x + 7.0f, y}, {x, y + 15.0f}};
        canvas.Fill(PC::Polygon(flag), colours[i % 4]);
        canvas.Fill(PC::Outline(PC::Polygon(flag), 1.0f), PC::Mix(colours[i % 4], Ink, 0.5f));
    }
}

// A round paper lantern with its glow.
void Lantern(PanelCanvas& canvas, PanelPoint at, float radius, Color body) {
    canvas.Glow(PC::Circle(at, radius), radius * 1.4f, PC::WithAlpha(Color{255, 200, 110, 255}, 150));
    const PanelShape shell =
        PC::Box(at.x - radius, at.y - radius * 0.85f, at.x + radius, at.y + radius * 0.85f, radius * 0.8f);
    canvas.Fill(shell, PC::Radial({at.x - radius * 0.3f, at.y - radius * 0.3f}, radius * 1.4f,
                                  PC::Mix(body, White, 0.55f), body));
    for (int rib = -1; rib <= 1; ++rib)
        canvas.Fill(PC::Both(PC::Line({{at.x + static_cast<float>(rib) * radius * 0.45f, at.y - radius},
                                       {at.x + static_cast<float>(rib) * radius * 0.45f, at.y + radius}},
                                      1.0f),
                             shell),
                    PC::Mix(body, Ink, 0.35f));
    canvas.Fill(
        PC::Box(at.x - radius * 0.45f, at.y - radius - 3.0f, at.x + radius * 0.45f, at.y - radius * 0.75f),
        Color{60, 44, 36, 255});
    canvas.Fill(
        PC::Box(at.x - radius * 0.45f, at.y + radius * 0.75f, at.x + radius * 0.45f, at.y + radius + 3.0f),
        Color{60, 44, 36, 255});
    canvas.Fill(PC::Outline(shell, 1.2f), PC::Mix(body, Ink, 0.55f));
}

// A scallop shell: a fan of ribs above a small hinge.
void Shell(PanelCanvas& canvas, PanelPoint hinge, float size, Color colour) {
    std::vector<PanelPoint> fan = {{hinge.x, hinge.y}};
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159f * (1.1f + 0.8f * static_cast<float>(i) / 12.0f);
        const float bump = (i % 2 == 0) ? 1.0f : 0.93f;
        fan.push_back({hinge.x + std::cos(a) * size * bump, hinge.y + std::sin(a) * size * bump});
    }
    const PanelShape body = PC::Polygon(fan);
    canvas.Fill(body, PC::Radial(hinge, size, PC::Mix(colour, White, 0.5f), colour));
    for (int i = 1; i < 12; i += 2) {
        const float a = 3.14159f * (1.1f + 0.8f * static_cast<float>(i) / 12.0f);
        canvas.Fill(
            PC::Line({hinge, {hinge.x + std::cos(a) * size * 0.9f, hinge.y + std::sin(a) * size * 0.9f}},
                     1.2f),
            PC::Mix(colour, Ink, 0.3f));
    }
    canvas.Fill(
        PC::Box(hinge.x - size * 0.25f, hinge.y - 2.0f, hinge.x + size * 0.25f, hinge.y + size * 0.18f, 3.0f),
        PC::Mix(colour, Ink, 0.15f));
    canvas.Fill(PC::Outline(body, 1.4f), PC::Mix(colour, Ink, 0.55f));
}

// A little sailing boat with a pennant.
void Boat(PanelCanvas& canvas, PanelPoint at, float size, Color sail) {
    const std::vector<PanelPoint> hull = {{at.x - size, at.y},
                                          {at.x + size, at.y},
                                          {at.x + size * 0.7f, at.y + size * 0.35f},
                                          {at.x - size * 0.7f, at.y + size * 0.35f}};
    canvas.Fill(PC::Polygon(hull), Color{150, 90, 50, 255});
    canvas.Fill(PC::Outline(PC::Polygon(hull), 1.2f), Ink);
    canvas.Fill(PC::Line({{at.x, at.y}, {at.x, at.y - size * 1.3f}}, 2.0f), Color{90, 60, 40, 255});
    const std::vector<PanelPoint> cloth = {{at.x + 2.0f, at.y - size * 1.2f},
                                           {at.x + 2.0f, at.y - size * 0.15f},
                                           {at.x + size * 0.85f, at.y - size * 0.15f}};
    canvas.Fill(PC::Polygon(cloth), sail);
    canvas.Fill(PC::Outline(PC::Polygon(cloth), 1.0f), PC::Mix(sail, Ink, 0.5f));
    const std::vector<PanelPoint> pennant = {
        {at.x, at.y - size * 1.3f}, {at.x - size * 0.45f, at.y - size * 1.2f}, {at.x, at.y - size * 1.1f}};
    canvas.Fill(PC::Polygon(pennant), Color{232, 80, 70, 255});
}

// Rolling wave crests across the picture at height y.
void Waves(PanelCanvas& canvas, float y, float width, Color crest) {
    for (int i = 0; i < 9; ++i) {
        const float x = 16.0f + width / 9.0f * static_cast<float>(i);
        canvas.Fill(PC::Line({{x, y}, {x + 10.0f, y - 4.0f}, {x + 20.0f, y}}, 2.0f), crest);
    }
}

// A picture of that size in a rounded frame with an edge of `edge`; `scene` paints inside the frame,
// given the canvas, the frame's inside and the size.
engine::Image Framed(int width, int height, Color edge,
                     const std::function<void(PanelCanvas&, const PanelShape&, float, float)>& scene) {
    engine::Image image(width, height, {255, 255, 255, 0});
    PanelCanvas canvas(image);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const PanelShape inside = PC::Box(3.0f, 3.0f, w - 3.0f, h - 3.0f, 16.0f);
    scene(canvas, inside, w, h);
    canvas.Fill(PC::Outline(PC::Grown(inside, 2.0f), 3.0f), Ink);
    canvas.Fill(PC::Outline(inside, 4.0f), edge);
    return image;
}

void ShellFestival(PanelCanvas& canvas, const PanelShape& inside, float w, float h) {
    canvas.Fill(inside, PC::Linear({0.0f, 0.0f}, Color{120, 196, 244, 255}, {0.0f, h * 0.55f},
                                   Color{214, 240, 252, 255}));
    canvas.Fill(
        PC::Both(PC::Box(0.0f, h * 0.5f, w, h * 0.66f), inside),
        PC::Linear({0.0f, h * 0.5f}, Color{70, 160, 214, 255}, {0.0f, h * 0.66f}, Color{50, 130, 196, 255}));
    Waves(canvas, h * 0.58f, w - 40.0f, Color{230, 246, 255, 220});
    canvas.Fill(
        PC::Both(PC::Box(0.0f, h * 0.64f, w, h), inside),
        PC::Linear({0.0f, h * 0.64f}, Color{246, 224, 168, 255}, {0.0f, h}, Color{220, 186, 120, 255}));
    canvas.Glow(PC::Circle({w * 0.84f, h * 0.2f}, 16.0f), 18.0f, Color{255, 240, 180, 150});
    canvas.Fill(PC::Circle({w * 0.84f, h * 0.2f}, 16.0f), Color{255, 232, 150, 255});
    Bunting(canvas, {10.0f, h * 0.1f}, {w - 10.0f, h * 0.14f}, 22.0f, 11);
    Shell(canvas, {w * 0.32f, h * 0.92f}, 36.0f, Color{250, 160, 150, 255});
    Shell(canvas, {w * 0.55f, h * 0.9f}, 26.0f, Color{252, 214, 140, 255});
    Shell(canvas, {w * 0.72f, h * 0.94f}, 32.0f, Color{236, 190, 230, 255});
    Shell(canvas, {w * 0.14f, h * 0.94f}, 20.0f, Color{250, 236, 210, 255});
}

void LanternNight(PanelCanvas& canvas, const PanelShape& inside, float w, float h) {
    canvas.Fill(inside, PC::Linear({0.0f, 0.0f}, Color{18, 24, 64, 255}, {0.0f, h}, Color{60, 50, 110, 255}));
    for (int i = 0; i < 24; ++i) {
        const float x = 14.0f + static_cast<float>((i * 67) % 372);
        const float y = 10.0f + static_cast<float>((i * 41) % 70);
        canvas.Fill(PC::Polygon(PC::Star({x, y}, 4, 2.6f, 0.9f)), Color{255, 250, 220, 230});
    }
    canvas.Fill(PC::Circle({w * 0.12f, h * 0.2f}, 13.0f), Color{250, 244, 210, 255});
    canvas.Fill(PC::Circle({w * 0.12f + 6.0f, h * 0.2f - 4.0f}, 12.0f), Color{24, 28, 70, 255});
    // Roofs of the island's houses against the night.
    std::vector<PanelPoint> roofs = {{0.0f, h}, {0.0f, h * 0.78f}};
    for (int i = 0; i < 6; ++i) {
        const float x = w * static_cast<float>(i) / 6.0f;
        roofs.push_back({x + 10.0f, h * 0.78f});
        roofs.push_back({x + 34.0f, h * 0.64f});
        roofs.push_back({x + 58.0f, h * 0.78f});
    }
    roofs.push_back({w, h * 0.78f});
    roofs.push_back({w, h});
    canvas.Fill(PC::Both(PC::Polygon(roofs), inside), Color{34, 30, 52, 255});
    for (int i = 0; i < 6; ++i)
        canvas.Fill(PC::Box(w * static_cast<float>(i) / 6.0f + 28.0f, h * 0.84f,
                            w * static_cast<float>(i) / 6.0f + 40.0f, h * 0.9f, 2.0f),
                    Color{255, 210, 120, 255});
    const Color bodies[3] = {{236, 70, 60, 255}, {250, 150, 60, 255}, {240, 110, 140, 255}};
    for (int row = 0; row < 2; ++row) {
        const float y0 = h * (0.3f + 0.22f * static_cast<float>(row));
        std::vector<PanelPoint> rope;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16.0f;
            rope.push_back({10.0f + (w - 20.0f) * t, y0 + 20.0f * 4.0f * t * (1.0f - t)});
        }
        canvas.Fill(PC::Line(rope, 1.4f), Color{120, 100, 80, 255});
        for (int i = 0; i < 6; ++i) {
            const float t = (static_cast<float>(i) + 0.5f + 0.5f * static_cast<float>(row)) / 6.5f;
            Lantern(canvas, {10.0f + (w - 20.0f) * t, y0 + 20.0f * 4.0f * t * (1.0f - t) + 14.0f},
                    10.0f + static_cast<float>((i + row) % 2) * 2.0f, bodies[(i + row) % 3]);
        }
    }
}

void TideFeast(PanelCanvas& canvas, const PanelShape& inside, float w, float h) {
    canvas.Fill(inside, PC::Stops({0.0f, 0.0f}, {0.0f, h * 0.55f},
                                  {{0.0f, Color{90, 80, 160, 255}},
                                   {0.6f, Color{240, 140, 120, 255}},
                                   {1.0f, Color{252, 206, 140, 255}}}));
    canvas.Glow(PC::Circle({w * 0.5f, h * 0.5f}, 26.0f), 24.0f, Color{255, 200, 120, 160});
    canvas.Fill(PC::Both(PC::Circle({w * 0.5f, h * 0.52f}, 26.0f), PC::Box(0.0f, 0.0f, w, h * 0.52f)),
                Color{255, 190, 110, 255});
    const PanelShape sea = PC::Both(PC::Box(0.0f, h * 0.52f, w, h), inside);
    canvas.Fill(sea,
                PC::Linear({0.0f, h * 0.52f}, Color{60, 110, 170, 255}, {0.0f, h}, Color{24, 60, 120, 255}));
    for (int i = 0; i < 5; ++i)
        canvas.Fill(PC::Line({{w * 0.5f - 30.0f + static_cast<float>(i) * 4.0f,
                               h * (0.56f + 0.05f * static_cast<float>(i))},
                              {w * 0.5f + 30.0f - static_cast<float>(i) * 4.0f,
                               h * (0.56f + 0.05f * static_cast<float>(i))}},
                             2.0f),
                    Color{255, 200, 130, 200});
    Waves(canvas, h * 0.74f, w - 40.0f, Color{200, 230, 255, 200});
    Waves(canvas, h * 0.9f, w - 40.0f, Color{200, 230, 255, 170});
    Boat(canvas, {w * 0.2f, h * 0.7f}, 26.0f, Color{250, 246, 230, 255});
    Boat(canvas, {w * 0.76f, h * 0.66f}, 20.0f, Color{250, 220, 120, 255});
    Boat(canvas, {w * 0.5f, h * 0.84f}, 30.0f, Color{240, 120, 110, 255});
    Bunting(canvas, {10.0f, h * 0.08f}, {w - 10.0f, h * 0.1f}, 16.0f, 12);
}

// Any other festival: a plaza under bunting with a lantern post.
void Plaza(PanelCanvas& canvas, const PanelShape& inside, float w, float h) {
    canvas.Fill(inside, PC::Linear({0.0f, 0.0f}, Color{140, 200, 240, 255}, {0.0f, h * 0.6f},
                                   Color{226, 242, 250, 255}));
    canvas.Fill(
        PC::Both(PC::Box(0.0f, h * 0.62f, w, h), inside),
        PC::Linear({0.0f, h * 0.62f}, Color{214, 190, 150, 255}, {0.0f, h}, Color{170, 140, 100, 255}));
    for (int i = 0; i < 8; ++i)
        canvas.Fill(PC::Line({{w * 0.5f, h * 0.62f}, {w * static_cast<float>(i) / 7.0f, h}}, 1.0f),
                    Color{150, 120, 86, 200});
    const float post = w * 0.5f;
    canvas.Fill(PC::Box(post - 3.0f, h * 0.3f, post + 3.0f, h * 0.86f), Color{90, 66, 46, 255});
    Lantern(canvas, {post, h * 0.32f}, w * 0.06f, Color{240, 90, 70, 255});
    Bunting(canvas, {6.0f, h * 0.12f}, {post - 4.0f, h * 0.3f}, h * 0.08f, w >= 300.0f ? 7 : 4);
    Bunting(canvas, {post + 4.0f, h * 0.3f}, {w - 6.0f, h * 0.12f}, h * 0.08f, w >= 300.0f ? 7 : 4);
}

}  // namespace

std::vector<PortraitPicture> FestivalPainter::Paint() {
    const std::string folder = "Art/Festival/";
    constexpr Color Gold{230, 200, 130, 255};
    std::vector<PortraitPicture> pictures;
    pictures.push_back({folder + "Festival_400000.png", Framed(Width, Height, Gold, ShellFestival)});
    pictures.push_back(
        {folder + "Festival_400001.png", Framed(Width, Height, Color{236, 170, 90, 255}, LanternNight)});
    pictures.push_back({folder + "Festival_400002.png", Framed(Width, Height, Gold, TideFeast)});
    pictures.push_back({folder + "Festival_400000.jpg", Framed(Width, Height, Gold, Plaza)});
    pictures.push_back({folder + "FestivalIcon_400000.jpg", Framed(IconSize, IconSize, Gold, Plaza)});
    return pictures;
}

}  // namespace artgen
