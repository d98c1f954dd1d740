#include "tools/artgen/ItemIconPainter.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kOutline{34, 22, 18, 255};
constexpr Color kGlint{255, 255, 255, 200};

std::vector<P> Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// A ticket tilted a little, notched on both short sides, with a torn-off stub and a fast-forward mark.
void SkipTicket(IconCanvas& canvas) {
    const Color paper{246, 150, 52, 255};
    const float turn = 0.26f;
    const float cs = std::cos(turn);
    const float sn = std::sin(turn);
    auto at = [&](float x, float y) { return P{x * cs - y * sn, x * sn + y * cs}; };
    auto turned = [&](std::vector<P> points) {
        for (P& p : points)
            p = at(p.x, p.y);
        return points;
    };
    const C::Region body = C::Minus(
        C::Minus(C::Polygon(turned(Box(-0.86f, -0.46f, 0.86f, 0.46f))), C::Circle(at(-0.86f, 0.0f), 0.16f)),
        C::Circle(at(0.86f, 0.0f), 0.16f));
    canvas.Fill(C::Shifted(body, {0.04f, -0.05f}), Color{0, 0, 0, 90});
    canvas.Fill(C::Grown(turned(Box(-0.86f, -0.46f, 0.86f, 0.46f)), 0.05f), kOutline);
    canvas.Fill(body, C::Linear({0.0f, 0.5f}, Lighter(paper, 30), {0.0f, -0.5f}, Darker(paper, 15)));
    canvas.Fill(C::Circle(at(-0.86f, 0.0f), 0.11f), kOutline);
    canvas.Fill(C::Circle(at(0.86f, 0.0f), 0.11f), kOutline);
    // The perforation before the stub.
    for (float y = -0.38f; y <= 0.39f; y += 0.13f)
        canvas.Fill(C::Circle(at(0.42f, y), 0.035f), Darker(paper, 40));
    // An inner border and the fast-forward mark.
    const Color ink{120, 50, 12, 255};
    canvas.Fill(C::Minus(C::Polygon(turned(Box(-0.7f, -0.34f, 0.3f, 0.34f))),
                         C::Polygon(turned(Box(-0.66f, -0.3f, 0.26f, 0.3f)))),
                ink);
    for (float dx : {-0.44f, -0.12f})
        canvas.Fill(C::Polygon(turned({{dx - 0.12f, -0.2f}, {dx + 0.2f, 0.0f}, {dx - 0.12f, 0.2f}})), ink);
    canvas.Fill(C::Polygon(turned({{0.58f, -0.16f}, {0.7f, 0.0f}, {0.58f, 0.16f}})), ink);
    canvas.Fill(C::Ellipse(at(-0.5f, 0.38f), 0.22f, 0.04f, 15.0f), kGlint);
}

// A smooth white pebble with a grey shadow below and a glint.
void WhiteStone(IconCanvas& canvas) {
    canvas.Fill(C::Ellipse({0.04f, -0.62f}, 0.7f, 0.14f), Color{0, 0, 0, 80});
    canvas.Fill(C::Ellipse({0.0f, -0.06f}, 0.76f, 0.56f, 12.0f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, -0.06f}, 0.7f, 0.5f, 12.0f),
                C::Radial({-0.22f, 0.16f}, 0.95f, Color{255, 255, 252, 255}, Color{150, 156, 170, 255}));
    canvas.Fill(C::Ellipse({0.2f, -0.22f}, 0.2f, 0.1f, 12.0f), Color{200, 204, 214, 160});
    canvas.Fill(C::Ellipse({-0.3f, 0.18f}, 0.18f, 0.08f, 20.0f), kGlint);
    canvas.Fill(C::Polygon(C::Star({0.5f, 0.46f}, 0.18f, 0.06f)), kGlint);
}

// A six-sided green crystal standing at `base`, `height` tall.
void Crystal(IconCanvas& canvas, P base, float width, float height, float lean) {
    const Color green{70, 200, 110, 255};
    const float half = width / 2.0f;
    const P top{base.x + lean, base.y + height};
    const std::vector<P> outline{{base.x - half * 0.6f, base.y},
                                 {base.x + half * 0.6f, base.y},
                                 {base.x + half + lean * 0.7f, base.y + height * 0.72f},
                                 top,
                                 {base.x - half + lean * 0.7f, base.y + height * 0.72f}};
    canvas.Fill(C::Grown(outline, 0.05f), Color{14, 60, 30, 255});
    canvas.Fill(C::Polygon({outline[0], {base.x + lean * 0.5f, base.y}, {top.x, top.y}, outline[4]}),
                C::Linear({base.x - half, 0.0f}, Lighter(green, 45), {base.x, 0.0f}, Lighter(green, 10)));
    canvas.Fill(C::Polygon({{base.x + lean * 0.5f, base.y}, outline[1], outline[2], top}),
                C::Linear({base.x, 0.0f}, green, {base.x + half, 0.0f}, Darker(green, 35)));
    canvas.Fill(C::Grown({{base.x - half * 0.3f + lean * 0.3f, base.y + height * 0.3f},
                          {base.x - half * 0.3f + lean * 0.7f, base.y + height * 0.64f}},
                         0.025f),
                kGlint);
}

void ExpGems(IconCanvas& canvas, int count) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.9f),
                C::Radial({0.0f, 0.0f}, 0.9f, Color{140, 255, 170, 110}, Color{140, 255, 170, 0}));
    canvas.Fill(C::Ellipse({0.0f, -0.72f}, 0.6f, 0.12f), Color{0, 0, 0, 70});
    if (count == 1) {
        Crystal(canvas, {0.0f, -0.72f}, 0.62f, 1.1f, 0.04f);
    } else if (count == 2) {
        Crystal(canvas, {0.0f, -0.74f}, 0.84f, 1.5f, 0.04f);
    } else {
        Crystal(canvas, {-0.38f, -0.72f}, 0.5f, 0.92f, -0.2f);
        Crystal(canvas, {0.4f, -0.72f}, 0.5f, 0.86f, 0.22f);
        Crystal(canvas, {0.0f, -0.76f}, 0.7f, 1.5f, 0.02f);
    }
    canvas.Fill(C::Polygon(C::Star({0.52f, 0.6f}, 0.18f, 0.06f)), kGlint);
}

// An iron gear of ten teeth with a hole in the middle.
void Gear(IconCanvas& canvas) {
    const int teeth = 10;
    std::vector<P> rim;
    for (int i = 0; i < teeth * 4; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f * 2.0f / (teeth * 4) + 0.1f;
        const float radius = (i % 4 == 1 || i % 4 == 2) ? 0.86f : 0.66f;
        rim.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const Color iron{150, 160, 176, 255};
    canvas.Fill(C::Shifted(C::Polygon(rim), {0.05f, -0.06f}), Color{0, 0, 0, 90});
    canvas.Fill(C::Minus(C::Grown(rim, 0.05f), C::Circle({0.0f, 0.0f}, 0.2f)), kOutline);
    canvas.Fill(C::Minus(C::Polygon(rim), C::Circle({0.0f, 0.0f}, 0.26f)),
                C::Linear({-0.7f, 0.7f}, Lighter(iron, 40), {0.7f, -0.7f}, Darker(iron, 35)));
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.5f), C::Circle({0.0f, 0.0f}, 0.42f)), Darker(iron, 30));
    for (int i = 0; i < 4; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 2.0f + 0.78f;
        canvas.Fill(C::Circle({0.34f * std::cos(angle), 0.34f * std::sin(angle)}, 0.045f), Darker(iron, 45));
    }
    canvas.Fill(C::Ellipse({-0.36f, 0.44f}, 0.2f, 0.06f, 40.0f), kGlint);
}

// A round cup of green tea on its saucer, steam rising, a tea leaf beside it.
void Tea(IconCanvas& canvas) {
    const Color clay{236, 226, 206, 255};
    canvas.Fill(C::Ellipse({0.0f, -0.62f}, 0.86f, 0.2f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, -0.62f}, 0.8f, 0.15f), Darker(clay, 12));
    // The handle, then the cup.
    canvas.Fill(C::Minus(C::Circle({0.56f, -0.02f}, 0.26f), C::Circle({0.56f, -0.02f}, 0.14f)), kOutline);
    canvas.Fill(C::Minus(C::Circle({0.56f, -0.02f}, 0.21f), C::Circle({0.56f, -0.02f}, 0.14f)), clay);
    const C::Region bowl =
        C::Minus(C::Circle({0.0f, 0.16f}, 0.62f), C::Polygon(Box(-1.0f, 0.2f, 1.0f, 1.0f)));
    canvas.Fill(C::Shifted(bowl, {0.0f, -0.05f}), kOutline);
    canvas.Fill(C::Grown(Box(-0.62f, 0.16f, 0.62f, 0.2f), 0.04f), kOutline);
    canvas.Fill(bowl, C::Linear({-0.6f, 0.0f}, Lighter(clay, 40), {0.6f, 0.0f}, Darker(clay, 22)));
    // A green band painted round the cup.
    canvas.Fill(C::Both(bowl, C::Polygon(Box(-1.0f, -0.2f, 1.0f, -0.1f))), Color{110, 160, 90, 255});
    canvas.Fill(C::Ellipse({0.0f, 0.18f}, 0.6f, 0.12f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, 0.18f}, 0.55f, 0.09f),
                C::Linear({-0.5f, 0.0f}, Color{150, 200, 80, 255}, {0.5f, 0.0f}, Color{96, 150, 50, 255}));
    // Steam.
    for (float dx : {-0.2f, 0.14f}) {
        const P wisp[] = {{dx, 0.34f}, {dx + 0.08f, 0.5f}, {dx - 0.02f, 0.66f}, {dx + 0.06f, 0.84f}};
        for (size_t i = 0; i + 1 < std::size(wisp); ++i)
            canvas.Fill(C::Grown({wisp[i], wisp[i + 1]}, 0.035f), Color{255, 255, 255, 150});
    }
    // A leaf.
    const Color leaf{80, 170, 70, 255};
    canvas.Fill(C::Ellipse({-0.62f, 0.5f}, 0.26f, 0.12f, 35.0f), Darker(leaf, 50));
    canvas.Fill(C::Ellipse({-0.62f, 0.5f}, 0.22f, 0.09f, 35.0f), leaf);
    canvas.Fill(C::Grown({{-0.8f, 0.37f}, {-0.46f, 0.62f}}, 0.012f), Darker(leaf, 35));
}

// A spear lying from bottom left to top right: a driftwood shaft, a grey stone head bound with cord.
void Spear(IconCanvas& canvas) {
    const Color wood{176, 140, 98, 255};
    canvas.Fill(C::Grown({{-0.8f, -0.8f}, {0.34f, 0.34f}}, 0.1f), kOutline);
    canvas.Fill(C::Grown({{-0.8f, -0.8f}, {0.34f, 0.34f}}, 0.065f),
                C::Linear({-0.1f, 0.1f}, Lighter(wood, 30), {0.1f, -0.1f}, Darker(wood, 25)));
    for (float t : {-0.6f, -0.34f, -0.08f})
        canvas.Fill(C::Grown({{t - 0.04f, t + 0.02f}, {t + 0.03f, t - 0.05f}}, 0.012f), Darker(wood, 40));
    // The head.
    const std::vector<P> head{{0.22f, 0.38f}, {0.62f, 0.5f}, {0.88f, 0.88f}, {0.5f, 0.62f}, {0.38f, 0.22f}};
    const Color stone{130, 138, 150, 255};
    canvas.Fill(C::Grown(head, 0.05f), kOutline);
    canvas.Fill(C::Polygon(head),
                C::Linear({0.3f, 0.7f}, Lighter(stone, 35), {0.7f, 0.3f}, Darker(stone, 25)));
    canvas.Fill(C::Grown({{0.42f, 0.44f}, {0.8f, 0.8f}}, 0.012f), Lighter(stone, 55));
    // The binding.
    const Color cord{210, 70, 50, 255};
    for (float t : {0.16f, 0.24f})
        canvas.Fill(C::Grown({{t - 0.12f, t + 0.12f}, {t + 0.12f, t - 0.12f}}, 0.04f), cord);
    canvas.Fill(C::Grown({{0.18f, 0.18f}, {0.1f, -0.02f}}, 0.02f), cord);
    canvas.Fill(C::Grown({{0.1f, -0.02f}, {0.16f, -0.16f}}, 0.02f), cord);
}

}  // namespace

std::optional<ItemIcon> ItemIconPainter::ForSprite(std::string_view spriteName) {
    if (spriteName == "Item_100003")
        return ItemIcon::SkipTicket;
    if (spriteName == "Item_100005")
        return ItemIcon::WhiteStone;
    if (spriteName == "Item_100006")
        return ItemIcon::SmallExpGem;
    if (spriteName == "Item_100007")
        return ItemIcon::ExpGem;
    if (spriteName == "Item_100008")
        return ItemIcon::LargeExpGem;
    if (spriteName == "Item_200011")
        return ItemIcon::Gear;
    if (spriteName == "Item_300001")
        return ItemIcon::Tea;
    if (spriteName == "Item_400001")
        return ItemIcon::Spear;
    return std::nullopt;
}

void ItemIconPainter::PaintInto(engine::Image& image, int x, int y, int size, ItemIcon icon) {
    IconCanvas canvas(image, x, y, size);
    switch (icon) {
        case ItemIcon::SkipTicket:
            SkipTicket(canvas);
            break;
        case ItemIcon::WhiteStone:
            WhiteStone(canvas);
            break;
        case ItemIcon::SmallExpGem:
            ExpGems(canvas, 1);
            break;
        case ItemIcon::ExpGem:
            ExpGems(canvas, 2);
            break;
        case ItemIcon::LargeExpGem:
            ExpGems(canvas, 3);
            break;
        case ItemIcon::Gear:
            Gear(canvas);
            break;
        case ItemIcon::Tea:
            Tea(canvas);
            break;
        case ItemIcon::Spear:
            Spear(canvas);
            break;
    }
}

}  // namespace artgen
