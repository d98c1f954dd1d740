/*
 * Turns sprite names into icon kinds and paints those icons in code. ForSprite looks a name up in
 * a fixed table, and PaintInto lays an IconCanvas over a square of the target image and passes it
 * to the drawing function for the chosen kind. Those functions work in a frame centred on (0, 0),
 * reaching about 1 to each side with y pointing up, so their numbers do not depend on the pixel
 * size. Shapes are filled from back to front, and later ones cover earlier ones.
 */
#include "tools/artgen/ScreenIconPainter.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kOutline{24, 28, 44, 255};
constexpr Color kWhite{255, 255, 255, 255};

struct MedalColors {
    // The light tone serves the lit side and the star, the dark one the shaded side and the inner
    // ring. PaintInto sets the three by position.
    Color light;
    Color dark;
    Color ribbon;
};

// A round medal on a ribbon, lit from the top left, with a raised star.
void Medal(IconCanvas& canvas, const MedalColors& colors) {
    // The two strips cross, and their lower ends at y = 0.2 vanish under the disc, whose top is at
    // 0.52. The ribbon therefore has to be filled first.
    canvas.Fill(C::Polygon({{-0.5f, 0.95f}, {-0.15f, 0.95f}, {0.12f, 0.2f}, {-0.22f, 0.2f}}), colors.ribbon);
    canvas.Fill(C::Polygon({{0.5f, 0.95f}, {0.15f, 0.95f}, {-0.12f, 0.2f}, {0.22f, 0.2f}}), colors.ribbon);
    canvas.Fill(C::Circle({0.0f, -0.2f}, 0.72f), kOutline);
    canvas.Fill(C::Circle({0.0f, -0.2f}, 0.64f),
                C::Linear({-0.6f, 0.4f}, colors.light, {0.6f, -0.8f}, colors.dark));
    canvas.Fill(C::Minus(C::Circle({0.0f, -0.2f}, 0.54f), C::Circle({0.0f, -0.2f}, 0.48f)), colors.dark);
    std::vector<P> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at
        // 90 degrees puts the first point straight up, at (0, 0.16), and the outer radius of 0.36
        // keeps the star inside the ring at 0.48.
        const float angle =
            std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = i % 2 == 0 ? 0.36f : 0.15f;
        star.push_back({radius * std::cos(angle), -0.2f + radius * std::sin(angle)});
    }
    canvas.Fill(C::Polygon(star), colors.light);
    canvas.Fill(C::Ellipse({-0.3f, 0.12f}, 0.14f, 0.06f, 35.0f), Color{255, 255, 255, 180});
}

void Island(IconCanvas& canvas) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.95f),
                C::Linear({0.0f, 0.9f}, Color{120, 200, 245, 255}, {0.0f, -0.9f}, Color{30, 100, 190, 255}));
    canvas.Fill(C::Ellipse({0.0f, -0.38f}, 0.62f, 0.22f), Color{244, 214, 140, 255});
    canvas.Fill(C::Polygon({{-0.02f, -0.35f}, {0.06f, -0.35f}, {0.16f, 0.4f}, {0.09f, 0.42f}}),
                Color{120, 78, 40, 255});
    // The crown sits at the trunk's upper end, and the three leaves are placed relative to it;
    // moving the trunk means moving this point too.
    const P top{0.12f, 0.42f};
    canvas.Fill(C::Ellipse({top.x - 0.26f, top.y + 0.02f}, 0.3f, 0.09f, 20.0f), Color{40, 160, 70, 255});
    canvas.Fill(C::Ellipse({top.x + 0.26f, top.y + 0.0f}, 0.3f, 0.09f, -25.0f), Color{40, 160, 70, 255});
    canvas.Fill(C::Ellipse({top.x - 0.05f, top.y + 0.16f}, 0.09f, 0.26f, 10.0f), Color{60, 180, 80, 255});
    canvas.Fill(C::Ellipse({0.0f, -0.7f}, 0.5f, 0.05f), Color{255, 255, 255, 120});
}

void Shop(IconCanvas& canvas) {
    canvas.Fill(C::Polygon({{-0.78f, -0.85f}, {0.78f, -0.85f}, {0.78f, 0.15f}, {-0.78f, 0.15f}}),
                Color{150, 92, 52, 255});
    canvas.Fill(C::Polygon({{-0.5f, -0.85f}, {-0.1f, -0.85f}, {-0.1f, -0.2f}, {-0.5f, -0.2f}}),
                Color{90, 52, 28, 255});
    canvas.Fill(C::Polygon({{0.1f, -0.55f}, {0.6f, -0.55f}, {0.6f, -0.15f}, {0.1f, -0.15f}}),
                Color{200, 235, 255, 255});
    for (int i = 0; i < 6; ++i) {
        // Six stripes of 0.317 cover the awning's width of 1.9, from -0.95 to about 0.95. Another
        // number of stripes needs another width, and half of it as the radius of the round ends.
        const float left = -0.95f + static_cast<float>(i) * 0.317f;
        const Color stripe = i % 2 == 0 ? Color{226, 60, 60, 255} : kWhite;
        canvas.Fill(C::Polygon({{left, 0.6f}, {left + 0.317f, 0.6f}, {left + 0.317f, 0.12f}, {left, 0.12f}}),
                    stripe);
        // A circle as wide as the stripe and centred on its lower edge gives the awning a
        // scalloped hem, which also hides the top of the wall.
        canvas.Fill(C::Circle({left + 0.158f, 0.12f}, 0.158f), stripe);
    }
    canvas.Fill(C::Polygon({{-0.95f, 0.6f}, {0.95f, 0.6f}, {0.7f, 0.9f}, {-0.7f, 0.9f}}),
                Color{226, 60, 60, 255});
}

void Music(IconCanvas& canvas) {
    const Color ink{255, 246, 214, 255};
    canvas.Fill(C::Ellipse({-0.42f, -0.5f}, 0.28f, 0.2f, 25.0f), ink);
    canvas.Fill(C::Ellipse({0.42f, -0.3f}, 0.28f, 0.2f, 25.0f), ink);
    canvas.Fill(C::Polygon({{-0.2f, -0.48f}, {-0.1f, -0.48f}, {-0.1f, 0.6f}, {-0.2f, 0.6f}}), ink);
    canvas.Fill(C::Polygon({{0.64f, -0.28f}, {0.74f, -0.28f}, {0.74f, 0.8f}, {0.64f, 0.8f}}), ink);
    // The beam's upper edge joins the tops of both stems, at 0.6 and 0.8, so it slants with them.
    // All parts share one opaque colour, so their overlaps do not show.
    canvas.Fill(C::Polygon({{-0.2f, 0.6f}, {0.74f, 0.8f}, {0.74f, 0.6f}, {-0.2f, 0.4f}}), ink);
}

void Settings(IconCanvas& canvas) {
    std::vector<P> teeth;
    constexpr int count = 8;
    for (int i = 0; i < count * 4; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / (count * 4);
        // Each tooth takes four corners, 11.25 degrees apart: two at radius 0.9 for its top and
        // two at 0.7 for the gap after it.
        const float radius = (i % 4 == 0 || i % 4 == 1) ? 0.9f : 0.7f;
        teeth.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const Color steel{200, 210, 226, 255};
    // The hole is cut out of the shape instead of painted over, so whatever the image already
    // holds shows through it.
    canvas.Fill(C::Minus(C::Polygon(teeth), C::Circle({0.0f, 0.0f}, 0.3f)), steel);
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.5f), C::Circle({0.0f, 0.0f}, 0.38f)),
                Color{140, 152, 176, 255});
}

void Lock(IconCanvas& canvas) {
    const Color gold{244, 196, 70, 255};
    // The shackle is a full elliptical ring; the body filled next hides its lower part, so only
    // the arch remains.
    canvas.Fill(C::Minus(C::Ellipse({0.0f, 0.2f}, 0.46f, 0.56f), C::Ellipse({0.0f, 0.2f}, 0.3f, 0.42f)),
                Color{190, 196, 210, 255});
    canvas.Fill(C::Polygon({{-0.66f, -0.9f}, {0.66f, -0.9f}, {0.66f, 0.15f}, {-0.66f, 0.15f}}), gold);
    canvas.Fill(C::Circle({0.0f, -0.3f}, 0.14f), kOutline);
    canvas.Fill(C::Polygon({{-0.06f, -0.32f}, {0.06f, -0.32f}, {0.06f, -0.65f}, {-0.06f, -0.65f}}), kOutline);
}

void Clock(IconCanvas& canvas) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.88f), kOutline);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.76f), C::Linear({-0.5f, 0.6f}, Color{255, 252, 236, 255},
                                                          {0.5f, -0.6f}, Color{222, 214, 190, 255}));
    for (int hour = 0; hour < 12; ++hour) {
        // The step is 30 degrees in radians. Sine for x and cosine for y start at the top and go
        // clockwise: hour 3 lands at (0.62, 0). The quarter hours get the larger dots.
        const float a = static_cast<float>(hour) * 0.5235988f;
        canvas.Fill(C::Circle({0.62f * std::sin(a), 0.62f * std::cos(a)}, hour % 3 == 0 ? 0.07f : 0.04f),
                    kOutline);
    }
    // The hands at ten past ten.
    canvas.Fill(C::Polygon({{-0.05f, 0.0f}, {0.05f, 0.0f}, {0.05f, 0.52f}, {-0.05f, 0.52f}}), kOutline);
    // The dark hand points straight up, and this red one ends near (0.4, 0.235), about 60 degrees
    // clockwise from the top, towards the dot of hour 2.
    canvas.Fill(C::Polygon({{0.0f, -0.04f}, {0.42f, 0.2f}, {0.38f, 0.27f}, {-0.03f, 0.04f}}),
                Color{200, 60, 50, 255});
    // The hub comes last to cover the inner ends of both hands.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.09f), kOutline);
}

void Announce(IconCanvas& canvas) {
    const Color bell{250, 210, 80, 255};
    canvas.Fill(C::Polygon({{-0.7f, -0.45f},
                            {0.7f, -0.45f},
                            {0.5f, -0.2f},
                            {0.45f, 0.4f},
                            {0.0f, 0.75f},
                            {-0.45f, 0.4f},
                            {-0.5f, -0.2f}}),
                C::Linear({-0.5f, 0.6f}, Color{255, 240, 170, 255}, {0.5f, -0.4f}, bell));
    // The clapper and the knob use the colour in which the body's gradient ends, so they match its
    // darker side.
    canvas.Fill(C::Circle({0.0f, -0.62f}, 0.16f), bell);
    canvas.Fill(C::Circle({0.0f, 0.82f}, 0.09f), bell);
}

void CorrectionNote(IconCanvas& canvas) {
    // Builds a bar with round ends. The lambda inside copies grow, because the region is still
    // used after this call has returned.
    const auto bar = [](float grow) {
        return C::Region([grow](P p) {
            const float half = 0.86f + grow;
            const float radius = 0.32f + grow;
            // Finds the nearest point on the bar's middle line; a point is inside if it lies
            // within the radius of it. For (0.8, 0.1) without growth, cx is 0.54 and the distance
            // about 0.28, below 0.32. Since grow cancels out in half - radius, the line keeps its
            // length and the larger bar stands out by the same 0.06 all round.
            const float cx = std::clamp(p.x, -half + radius, half - radius);
            return std::hypot(p.x - cx, p.y) <= radius;
        });
    };
    canvas.Fill(bar(0.06f), Color{120, 50, 10, 255});
    canvas.Fill(bar(0.0f), C::Linear({0.0f, 0.32f}, Color{255, 220, 130, 255}, {0.0f, -0.32f},
                                     Color{240, 130, 30, 255}));
    canvas.Fill(C::Ellipse({-0.3f, 0.14f}, 0.38f, 0.06f), Color{255, 255, 255, 170});
}

void HitRing(IconCanvas& canvas) {
    // The gradient is measured from the centre, not from the ring's inner edge, so the ring shows
    // only about its last quarter, already close to the outer colour.
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.95f), C::Circle({0.0f, 0.0f}, 0.72f)),
                C::Radial({0.0f, 0.0f}, 0.95f, Color{255, 255, 255, 255}, Color{255, 210, 90, 200}));
    // Starts exactly at the ring's inner edge and fades to alpha 0 at the centre, which leaves the
    // middle of the image visible.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.72f),
                C::Radial({0.0f, 0.0f}, 0.72f, Color{255, 240, 180, 0}, Color{255, 230, 150, 110}));
}

struct IslandLook {
    // PaintInto fills the four fields by position. The cone of a volcano takes the hill colour;
    // land colours the low mound drawn when there is no volcano.
    Color land;
    Color hill;
    bool palms;
    bool volcano;
};

// Sky, sea and an island seen from the shore.
void IslandPicture(IconCanvas& canvas, const IslandLook& look) {
    // This fill accepts every point, so the picture covers its whole square, corners included. The
    // sea is then laid over the sky below y = -0.1.
    canvas.Fill([](P) { return true; },
                C::Linear({0.0f, 1.0f}, Color{90, 170, 235, 255}, {0.0f, -0.1f}, Color{190, 230, 250, 255}));
    canvas.Fill([](P p) { return p.y < -0.1f; },
                C::Linear({0.0f, -0.1f}, Color{40, 130, 200, 255}, {0.0f, -1.0f}, Color{16, 60, 130, 255}));
    canvas.Fill(C::Circle({0.62f, 0.62f}, 0.16f), Color{255, 236, 150, 255});
    // The sand lies across the horizon at -0.1, which ties the island to the water; land, volcano
    // and palms are stacked on top of it.
    canvas.Fill(C::Ellipse({0.0f, -0.12f}, 0.82f, 0.16f), Color{244, 214, 140, 255});
    if (look.volcano) {
        canvas.Fill(C::Polygon({{-0.6f, -0.1f}, {-0.14f, 0.52f}, {0.14f, 0.52f}, {0.6f, -0.1f}}), look.hill);
        // This piece shares the cone's top edge and narrows downwards, so it reads as glowing lava
        // in the crater.
        canvas.Fill(C::Polygon({{-0.14f, 0.52f}, {0.14f, 0.52f}, {0.06f, 0.4f}, {-0.06f, 0.4f}}),
                    Color{250, 110, 40, 255});
        canvas.Fill(C::Ellipse({0.1f, 0.72f}, 0.2f, 0.12f), Color{160, 160, 170, 200});
    } else {
        canvas.Fill(C::Ellipse({-0.1f, -0.08f}, 0.6f, 0.36f), look.land);
        canvas.Fill(C::Ellipse({0.16f, 0.02f}, 0.34f, 0.34f), look.hill);
    }
    if (look.palms) {
        for (float x : {-0.46f, 0.5f}) {
            // Trunk and leaves are all offsets from x, so one more palm needs only one more value
            // in the loop.
            canvas.Fill(
                C::Polygon({{x - 0.02f, -0.12f}, {x + 0.03f, -0.12f}, {x + 0.08f, 0.3f}, {x + 0.04f, 0.3f}}),
                Color{110, 70, 36, 255});
            canvas.Fill(C::Ellipse({x - 0.08f, 0.32f}, 0.16f, 0.05f, 20.0f), Color{30, 140, 60, 255});
            canvas.Fill(C::Ellipse({x + 0.18f, 0.3f}, 0.16f, 0.05f, -20.0f), Color{30, 140, 60, 255});
        }
    }
    canvas.Fill(C::Ellipse({-0.5f, -0.55f}, 0.3f, 0.03f), Color{255, 255, 255, 110});
    canvas.Fill(C::Ellipse({0.4f, -0.75f}, 0.34f, 0.03f), Color{255, 255, 255, 90});
}

// The tip that coins were earned: a music coin (a violet disc in a gold rim with a white note) with a
// sparkle at its top right.
void CoinTip(IconCanvas& canvas) {
    // The coin sits off centre, down and to the left, to make room for the sparkle. Its three
    // discs share one centre and shrink from outline to rim to face.
    canvas.Fill(C::Circle({-0.08f, -0.08f}, 0.78f), kOutline);
    canvas.Fill(C::Circle({-0.08f, -0.08f}, 0.7f),
                C::Linear({-0.7f, 0.6f}, Color{255, 236, 150, 255}, {0.6f, -0.8f}, Color{200, 130, 20, 255}));
    canvas.Fill(C::Circle({-0.08f, -0.08f}, 0.54f),
                C::Radial({-0.3f, 0.2f}, 0.8f, Color{190, 140, 255, 255}, Color{100, 50, 190, 255}));
    canvas.Fill(C::Circle({-0.2f, -0.3f}, 0.13f), kWhite);
    canvas.Fill(C::Polygon({{-0.1f, -0.3f}, {-0.02f, -0.3f}, {-0.02f, 0.26f}, {-0.1f, 0.26f}}), kWhite);
    canvas.Fill(C::Polygon({{-0.02f, 0.26f}, {0.22f, 0.14f}, {0.22f, 0.04f}, {-0.02f, 0.16f}}), kWhite);
    canvas.Fill(C::Ellipse({-0.35f, 0.25f}, 0.14f, 0.06f, 35.0f), Color{255, 255, 255, 150});
    // The larger dark star goes first and leaves an edge around the light one. With 0.58 + 0.4 =
    // 0.98 it just stays within the frame.
    canvas.Fill(C::Polygon(C::Star({0.58f, 0.58f}, 0.4f, 0.12f)), kOutline);
    canvas.Fill(C::Polygon(C::Star({0.58f, 0.58f}, 0.32f, 0.09f)), Color{255, 250, 200, 255});
}

}  // namespace

std::optional<ScreenIcon> ScreenIconPainter::ForSprite(std::string_view spriteName) {
    struct Named {
        std::string_view name;
        ScreenIcon icon;
    };
    // The names must match exactly, including case. A new icon needs an entry here as well as a
    // case in PaintInto.
    static constexpr Named names[] = {
        {"Rating_0", ScreenIcon::RatingBronze},
        {"Rating_1", ScreenIcon::RatingSilver},
        {"Rating_2", ScreenIcon::RatingGold},
        {"Rating_3", ScreenIcon::RatingStar},
        {"Icon_Island", ScreenIcon::Island},
        {"Icon_Shop", ScreenIcon::Shop},
        {"Icon_Music", ScreenIcon::Music},
        {"Icon_Settings", ScreenIcon::Settings},
        {"Icon_Lock", ScreenIcon::Lock},
        {"Icon_Announce", ScreenIcon::Announce},
        {"Note_Correction", ScreenIcon::CorrectionNote},
        {"Hit_Ring", ScreenIcon::HitRing},
        {"Icon_CoinTip", ScreenIcon::CoinTip},
        {"StoryOption1", ScreenIcon::IslandPicture1},
        {"StoryOption2", ScreenIcon::IslandPicture2},
        {"StoryOption3", ScreenIcon::IslandPicture3},
        {"Icon_Clock", ScreenIcon::Clock},
    };
    for (const Named& named : names) {
        if (named.name == spriteName)
            return named.icon;
    }
    // An unknown name is an ordinary result, not an error: the caller gets an empty optional and
    // can tell that there is no icon to paint.
    return std::nullopt;
}

void ScreenIconPainter::PaintInto(engine::Image& image, int x, int y, int size, ScreenIcon icon) {
    IconCanvas canvas(image, x, y, size);
    // There is no default case, so a value without a case of its own would leave the image as it
    // is, and compilers that check enum switches can point out the gap.
    switch (icon) {
        case ScreenIcon::RatingBronze:
            // The four ratings share one drawing and differ only in their light, dark and ribbon
            // colours, in that order.
            Medal(canvas, {{240, 170, 110, 255}, {150, 84, 40, 255}, {60, 110, 200, 255}});
            break;
        case ScreenIcon::RatingSilver:
            Medal(canvas, {{240, 244, 250, 255}, {140, 150, 168, 255}, {60, 160, 110, 255}});
            break;
        case ScreenIcon::RatingGold:
            Medal(canvas, {{255, 236, 140, 255}, {200, 140, 20, 255}, {200, 50, 60, 255}});
            break;
        case ScreenIcon::RatingStar:
            Medal(canvas, {{230, 190, 255, 255}, {120, 50, 200, 255}, {250, 190, 40, 255}});
            break;
        case ScreenIcon::Island:
            Island(canvas);
            break;
        case ScreenIcon::Shop:
            Shop(canvas);
            break;
        case ScreenIcon::Music:
            Music(canvas);
            break;
        case ScreenIcon::Settings:
            Settings(canvas);
            break;
        case ScreenIcon::Lock:
            Lock(canvas);
            break;
        case ScreenIcon::Clock:
            Clock(canvas);
            break;
        case ScreenIcon::Announce:
            Announce(canvas);
            break;
        case ScreenIcon::CorrectionNote:
            CorrectionNote(canvas);
            break;
        case ScreenIcon::HitRing:
            HitRing(canvas);
            break;
        case ScreenIcon::CoinTip:
            CoinTip(canvas);
            break;
        case ScreenIcon::IslandPicture1:
            // The two flags at the end are palms and volcano. The first two pictures show palms on
            // mounds, the third a bare volcano.
            IslandPicture(canvas, {{80, 170, 80, 255}, {50, 130, 60, 255}, true, false});
            break;
        case ScreenIcon::IslandPicture2:
            IslandPicture(canvas, {{230, 190, 110, 255}, {210, 160, 90, 255}, true, false});
            break;
        case ScreenIcon::IslandPicture3:
            IslandPicture(canvas, {{90, 80, 80, 255}, {110, 90, 86, 255}, false, true});
            break;
    }
}

}  // namespace artgen
