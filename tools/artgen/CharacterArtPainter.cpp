/*
 * Draws the eight skill icons and the exploration picture. For an icon, ForSprite turns a sprite
 * name into a CharacterIcon and PaintInto draws it into a square of an existing image; Paint
 * instead returns a finished picture of its own. Icons use an IconCanvas, with the origin in the
 * middle and y growing upwards, while the exploration picture uses a PanelCanvas in pixels with y
 * growing downwards. In both, later fills cover earlier ones.
 */
#include "tools/artgen/CharacterArtPainter.h"

#include <cmath>

#include "tools/artgen/IconCanvas.h"
#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using C = IconCanvas;
using P = IconPoint;

constexpr Color kOutline{24, 28, 44, 255};

// A shape with a dark outline under it and a gradient from top left to bottom right.
void Outlined(IconCanvas& canvas, const std::vector<P>& points, Color light, Color dark) {
    canvas.Fill(C::Grown(points, 0.08f), kOutline);
    // The gradient's ends are fixed and not fitted to the points, so the parts of one icon share
    // the same light.
    canvas.Fill(C::Polygon(points), C::Linear({-0.6f, 0.7f}, light, {0.6f, -0.7f}, dark));
}

void Sword(IconCanvas& canvas) {
    Outlined(canvas, {{-0.08f, -0.3f}, {0.08f, -0.3f}, {0.08f, 0.72f}, {0.0f, 0.9f}, {-0.08f, 0.72f}},
             Color{240, 244, 255, 255}, Color{140, 150, 176, 255});
    // The blade's foot and the guard's upper edge both lie at y -0.3. As the guard comes second,
    // its grown outline covers the end of the blade and leaves a dark line between them.
    Outlined(canvas, {{-0.42f, -0.3f}, {0.42f, -0.3f}, {0.42f, -0.42f}, {-0.42f, -0.42f}},
             Color{250, 210, 90, 255}, Color{180, 120, 30, 255});
    Outlined(canvas, {{-0.07f, -0.42f}, {0.07f, -0.42f}, {0.07f, -0.78f}, {-0.07f, -0.78f}},
             Color{150, 96, 60, 255}, Color{90, 54, 30, 255});
}

void Boot(IconCanvas& canvas) {
    Outlined(canvas,
             {{-0.4f, 0.6f}, {0.05f, 0.6f}, {0.05f, -0.3f}, {0.6f, -0.45f}, {0.6f, -0.7f}, {-0.4f, -0.7f}},
             Color{200, 140, 90, 255}, Color{120, 70, 40, 255});
    // The wing starts at x -0.4, the back edge of the boot, and is painted second so that its
    // outline shows on the boot.
    Outlined(canvas, {{-0.4f, 0.3f}, {-0.85f, 0.55f}, {-0.75f, 0.2f}, {-0.9f, 0.05f}, {-0.4f, 0.0f}},
             Color{255, 255, 255, 255}, Color{190, 200, 220, 255});
}

void Leaf(IconCanvas& canvas) {
    // An ellipse with both radii 0.08 larger serves as the outline, since Outlined takes only a
    // list of points.
    canvas.Fill(C::Ellipse({0.0f, 0.05f}, 0.42f, 0.8f, -35.0f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, 0.05f}, 0.34f, 0.72f, -35.0f),
                C::Linear({-0.5f, 0.6f}, Color{150, 230, 110, 255}, {0.5f, -0.6f}, Color{40, 130, 60, 255}));
    // The vein is a path of just two points; growing it by 0.03 gives it a thin body that can be
    // filled.
    canvas.Fill(C::Grown({{-0.4f, -0.55f}, {0.38f, 0.6f}}, 0.03f), Color{30, 90, 40, 255});
}

void StarIcon(IconCanvas& canvas) {
    canvas.Fill(C::Polygon(C::Star({0.0f, 0.0f}, 0.92f, 0.4f)), kOutline);
    canvas.Fill(C::Polygon(C::Star({0.0f, 0.0f}, 0.8f, 0.34f)),
                C::Linear({-0.5f, 0.6f}, Color{255, 246, 170, 255}, {0.5f, -0.6f}, Color{236, 160, 30, 255}));
}

void Shield(IconCanvas& canvas) {
    Outlined(canvas, {{-0.66f, 0.7f}, {0.66f, 0.7f}, {0.6f, -0.1f}, {0.0f, -0.85f}, {-0.6f, -0.1f}},
             Color{120, 180, 250, 255}, Color{40, 80, 170, 255});
    // The stripe has no outline and must stay within the shield. At its lower end, y -0.6, the
    // shield is still 0.2 wide to each side, against 0.08 for the stripe.
    canvas.Fill(C::Polygon({{-0.08f, 0.55f}, {0.08f, 0.55f}, {0.08f, -0.6f}, {-0.08f, -0.6f}}),
                Color{250, 220, 110, 255});
}

void Heart(IconCanvas& canvas) {
    // grow widens the lobes and pushes out the corners of the triangle, so one description gives
    // both the outline, at 0.08, and the body, at 0.
    auto heart = [](float grow) {
        return C::Both(
            C::Both(C::Circle({-0.32f, 0.25f}, 0.4f + grow), C::Circle({0.32f, 0.25f}, 0.4f + grow)),
            C::Polygon({{-0.72f - grow, 0.15f}, {0.72f + grow, 0.15f}, {0.0f, -0.8f - grow}}));
    };
    canvas.Fill(heart(0.08f), kOutline);
    canvas.Fill(heart(0.0f),
                C::Linear({-0.5f, 0.6f}, Color{255, 140, 150, 255}, {0.5f, -0.6f}, Color{200, 30, 60, 255}));
}

// Stacked from the outside in: rim, white, iris, pupil and glint. Each layer is smaller than the
// one below, so the order can't change.
void Eye(IconCanvas& canvas) {
    canvas.Fill(C::Ellipse({0.0f, 0.0f}, 0.92f, 0.5f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, 0.0f}, 0.82f, 0.42f), Color{250, 250, 255, 255});
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.32f),
                C::Radial({0.0f, 0.0f}, 0.32f, Color{120, 210, 180, 255}, Color{30, 110, 100, 255}));
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.13f), kOutline);
    canvas.Fill(C::Circle({0.1f, 0.1f}, 0.06f), Color{255, 255, 255, 255});
}

void Flame(IconCanvas& canvas) {
    const std::vector<P> outer{{0.0f, 0.92f},  {0.5f, 0.2f},   {0.6f, -0.3f}, {0.3f, -0.8f},
                               {-0.3f, -0.8f}, {-0.6f, -0.3f}, {-0.35f, 0.3f}};
    Outlined(canvas, outer, Color{255, 220, 90, 255}, Color{230, 70, 30, 255});
    // The bright core is filled without an outline, so it reads as light inside the flame and not
    // as a separate part.
    canvas.Fill(C::Polygon({{0.0f, 0.3f}, {0.25f, -0.2f}, {0.15f, -0.6f}, {-0.15f, -0.6f}, {-0.25f, -0.2f}}),
                Color{255, 250, 200, 255});
}

// The exploration sheet's picture: sea under a sky, a misty isle, a dashed trail to a red cross.
engine::Image AreaExplore() {
    using PC = PanelCanvas;
    engine::Image image(256, 160, {255, 255, 255, 0});
    PanelCanvas canvas(image);
    // Reused to cut the land and the sand, which would otherwise cross the rounded corners.
    const PanelShape frame = PC::Box(4.0f, 4.0f, 252.0f, 156.0f, 16.0f);
    canvas.Fill(frame,
                PC::Linear({0.0f, 4.0f}, Color{120, 190, 236, 255}, {0.0f, 156.0f}, Color{30, 96, 150, 255}));
    canvas.Fill(
        PC::Both(PC::Polygon({{20, 130}, {60, 70}, {110, 52}, {170, 60}, {226, 96}, {240, 130}}), frame),
        PC::Linear({0.0f, 50.0f}, Color{150, 200, 110, 255}, {0.0f, 130.0f}, Color{70, 130, 64, 255}));
    // The sand begins at y 118 and the isle reaches down to 130, so this fill covers the isle's
    // foot and forms the shore.
    canvas.Fill(PC::Both(PC::Box(4, 118, 252, 156), frame),
                PC::Linear({0, 118}, Color{236, 214, 160, 255}, {0, 156}, Color{196, 166, 110, 255}));
    // The glow surrounds the mist and goes first, so that the body, itself slightly transparent,
    // lies over it.
    canvas.Glow(PC::Box(150, 50, 240, 100, 20), 18.0f, Color{255, 255, 255, 170});
    canvas.Fill(PC::Box(150, 50, 240, 100, 20), Color{236, 240, 246, 220});
    for (int i = 0; i < 7; ++i) {
        // t runs from 0 to 6/7 and never reaches 1. The first dot is at (40, 126) and the last at
        // about (160, 74), so the trail stops short of the cross around (195, 71). The sine makes
        // it wind.
        const float t = static_cast<float>(i) / 7.0f;
        const PanelPoint at{40.0f + 140.0f * t, 126.0f - 50.0f * t + 10.0f * std::sin(t * 6.0f)};
        canvas.Fill(PC::Circle(at, 3.5f), Color{120, 70, 40, 255});
    }
    canvas.Fill(PC::Line({{186, 62}, {204, 80}}, 6.0f), Color{210, 40, 40, 255});
    canvas.Fill(PC::Line({{204, 62}, {186, 80}}, 6.0f), Color{210, 40, 40, 255});
    // The border comes last, over the ends of the sea, the sand and the mist.
    canvas.Fill(PC::Outline(PC::Grown(frame, 2.0f), 3.0f), Color{38, 36, 30, 255});
    canvas.Fill(PC::Outline(frame, 4.0f), Color{230, 200, 130, 255});
    return image;
}

}  // namespace

// The whole name has to match, including case. Any other name gives nullopt, so a caller can tell
// that there is no icon for it.
std::optional<CharacterIcon> CharacterArtPainter::ForSprite(std::string_view spriteName) {
    struct Named {
        std::string_view name;
        CharacterIcon icon;
    };
    static constexpr Named names[] = {
        {"Skill_1", CharacterIcon::Sword},  {"Skill_2", CharacterIcon::Boot},
        {"Skill_3", CharacterIcon::Leaf},   {"Skill_4", CharacterIcon::Star},
        {"Skill_5", CharacterIcon::Shield}, {"Skill_6", CharacterIcon::Heart},
        {"Skill_7", CharacterIcon::Eye},    {"Skill_8", CharacterIcon::Flame},
    };
    for (const Named& named : names)
        if (named.name == spriteName)
            return named.icon;
    return std::nullopt;
}

// (x, y) and size choose the square to draw in; the icon functions know nothing of pixels. There
// is no default case, so a new CharacterIcon draws nothing until it gets a case here.
void CharacterArtPainter::PaintInto(engine::Image& image, int x, int y, int size, CharacterIcon icon) {
    IconCanvas canvas(image, x, y, size);
    switch (icon) {
        case CharacterIcon::Sword:
            return Sword(canvas);
        case CharacterIcon::Boot:
            return Boot(canvas);
        case CharacterIcon::Leaf:
            return Leaf(canvas);
        case CharacterIcon::Star:
            return StarIcon(canvas);
        case CharacterIcon::Shield:
            return Shield(canvas);
        case CharacterIcon::Heart:
            return Heart(canvas);
        case CharacterIcon::Eye:
            return Eye(canvas);
        case CharacterIcon::Flame:
            return Flame(canvas);
    }
}

// The skill icons are not part of this list; they are drawn only through PaintInto.
std::vector<PortraitPicture> CharacterArtPainter::Paint() {
    return {{"Art/BuildingUIAtlas/AreaExplore.jpg", AreaExplore()}};
}

}  // namespace artgen
