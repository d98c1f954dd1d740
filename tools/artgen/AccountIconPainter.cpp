/*
 * Turns an account sprite's name into an icon and draws that icon into a square of a larger image.
 * ForSprite maps the name to an enumerator; PaintInto wraps the square in an IconCanvas and hands
 * it to the matching drawing function. Those functions use canvas units centred on zero with y
 * pointing up, so the shapes do not depend on the cell's pixel size. Each icon is built from back
 * to front, so the order of the Fill calls is part of the picture.
 */
#include "tools/artgen/AccountIconPainter.h"

#include <cmath>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kInk{236, 240, 250, 255};
constexpr Color kDark{24, 28, 44, 255};

// The almond of an eye: two circle arcs meeting at the corners.
IconCanvas::Region Almond(float half, float bulge) {
    // Solves for the circle that passes through both corners and the top of the bulge. With half
    // 0.9 and bulge 0.5 the radius is 1.06 / 1.0 = 1.06 and the offset 0.56, so the lower circle
    // peaks at 0.5 and both circles cross y = 0 at x = ±0.9. A bulge of zero would divide by zero.
    const float radius = (half * half + bulge * bulge) / (2.0f * bulge);
    const float offset = radius - bulge;
    return C::Both(C::Circle({0.0f, -offset}, radius), C::Circle({0.0f, offset}, radius));
}

void EyeOpen(IconCanvas& canvas) {
    canvas.Fill(Almond(0.9f, 0.5f), kInk);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.36f), Color{70, 130, 210, 255});
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.17f), kDark);
    canvas.Fill(C::Circle({0.11f, 0.12f}, 0.07f), Color{255, 255, 255, 230});
}

void EyeClosed(IconCanvas& canvas) {
    // The closed lid with lashes, and a slash across it.
    canvas.Fill(C::Minus(Almond(0.9f, 0.42f), C::Shifted(Almond(0.9f, 0.42f), {0.0f, 0.12f})), kInk);
    // The cosine makes the lashes start along the curved lid: at x = 0.5 the root is at about
    // -0.25, at x = 0.17 at about -0.35. Scaling x by 1.2 at the tip makes them fan outwards.
    for (float x : {-0.5f, -0.17f, 0.17f, 0.5f}) {
        const float y = -0.36f * std::cos(x * 1.6f);
        canvas.Fill(C::Grown({{x, y}, {x * 1.2f, y - 0.2f}}, 0.05f), kInk);
    }
    canvas.Fill(C::Grown({{-0.75f, -0.75f}, {0.75f, 0.75f}}, 0.08f), Color{230, 90, 80, 255});
}

void BindOff(IconCanvas& canvas) {
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.85f), C::Circle({0.0f, 0.0f}, 0.66f)),
                Color{150, 156, 170, 255});
}

void BindOn(IconCanvas& canvas) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.88f), Color{52, 170, 90, 255});
    canvas.Fill(C::Grown({{-0.45f, 0.0f}, {-0.12f, -0.36f}}, 0.09f), Color{255, 255, 255, 255});
    // Starts at the point where the short stroke ends, so the two join into one tick.
    canvas.Fill(C::Grown({{-0.12f, -0.36f}, {0.5f, 0.38f}}, 0.09f), Color{255, 255, 255, 255});
}

void Email(IconCanvas& canvas) {
    canvas.Fill(C::Polygon({{-0.85f, -0.6f}, {0.85f, -0.6f}, {0.85f, 0.6f}, {-0.85f, 0.6f}}),
                Color{245, 232, 200, 255});
    canvas.Fill(C::Grown({{-0.85f, 0.6f}, {0.0f, -0.05f}}, 0.05f), Color{190, 150, 100, 255});
    canvas.Fill(C::Grown({{0.0f, -0.05f}, {0.85f, 0.6f}}, 0.05f), Color{190, 150, 100, 255});
    // The lower folds stop at y = 0.05, just under the flap's line, which is at about 0.10 for x =
    // ±0.2.
    canvas.Fill(C::Grown({{-0.85f, -0.6f}, {-0.2f, 0.05f}}, 0.03f), Color{210, 180, 140, 255});
    canvas.Fill(C::Grown({{0.85f, -0.6f}, {0.2f, 0.05f}}, 0.03f), Color{210, 180, 140, 255});
}

void Apple(IconCanvas& canvas) {
    const Color body{235, 238, 245, 255};
    const IconCanvas::Region left = C::Circle({-0.26f, -0.12f}, 0.58f);
    const IconCanvas::Region right = C::Circle({0.26f, -0.12f}, 0.58f);
    // Captures copies of both circles, so the combined region does not refer to these locals.
    const IconCanvas::Region either = [left, right](P p) { return left(p) || right(p); };
    canvas.Fill(C::Minus(either, C::Circle({0.86f, 0.1f}, 0.28f)), body);
    canvas.Fill(C::Ellipse({0.12f, 0.68f}, 0.1f, 0.24f, -35.0f), body);
}

void Guest(IconCanvas& canvas) {
    const Color grey{200, 206, 220, 255};
    canvas.Fill(C::Circle({0.0f, 0.35f}, 0.32f), grey);
    // The ellipse alone would reach down to y = -1.2; cutting it at -0.85 gives the shoulders a
    // flat base inside the canvas.
    canvas.Fill(C::Minus(C::Ellipse({0.0f, -0.65f}, 0.7f, 0.55f), [](P p) { return p.y < -0.85f; }), grey);
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.44f}, 0.14f), C::Circle({0.0f, 0.44f}, 0.07f)), kDark);
    canvas.Fill(C::Circle({0.0f, 0.18f}, 0.05f), kDark);
}

void Account(IconCanvas& canvas) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.95f), Color{70, 110, 190, 255});
    canvas.Fill(C::Circle({0.0f, 0.3f}, 0.3f), kInk);
    // Intersecting with the badge's own circle keeps the shoulders from sticking out over its rim.
    canvas.Fill(C::Both(C::Ellipse({0.0f, -0.55f}, 0.62f, 0.45f), C::Circle({0.0f, 0.0f}, 0.95f)), kInk);
}

}  // namespace

std::optional<AccountIcon> AccountIconPainter::ForSprite(std::string_view spriteName) {
    struct Named {
        std::string_view name;
        AccountIcon icon;
    };
    static constexpr Named names[] = {
        {"ShowPW_Masked", AccountIcon::EyeClosed}, {"ShowPW_Visible", AccountIcon::EyeOpen},
        {"Bind_Off", AccountIcon::BindOff},        {"Bind_On", AccountIcon::BindOn},
        {"Icon_Email", AccountIcon::Email},        {"Icon_Apple", AccountIcon::Apple},
        {"Icon_Guest", AccountIcon::Guest},        {"Icon_Account", AccountIcon::Account},
    };
    // The match is exact and case-sensitive. An empty result tells the caller that the sprite does
    // not belong to this painter.
    for (const Named& named : names) {
        if (named.name == spriteName)
            return named.icon;
    }
    return std::nullopt;
}

void AccountIconPainter::PaintInto(engine::Image& image, int x, int y, int size, AccountIcon icon) {
    IconCanvas canvas(image, x, y, size);
    // There is no default case, so a new enumerator needs its own case here or nothing is painted
    // for it.
    switch (icon) {
        case AccountIcon::EyeClosed:
            return EyeClosed(canvas);
        case AccountIcon::EyeOpen:
            return EyeOpen(canvas);
        case AccountIcon::BindOff:
            return BindOff(canvas);
        case AccountIcon::BindOn:
            return BindOn(canvas);
        case AccountIcon::Email:
            return Email(canvas);
        case AccountIcon::Apple:
            return Apple(canvas);
        case AccountIcon::Guest:
            return Guest(canvas);
        case AccountIcon::Account:
            return Account(canvas);
    }
}

}  // namespace artgen
