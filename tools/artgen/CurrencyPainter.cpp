/*
 * Draws the icons of the currencies in coordinates centred on the icon, with y growing upwards.
 * ForSprite maps an item sprite's name to a Currency, and PaintInto picks the drawing for it and
 * paints it into a square of the given image. Two shared drawings, Coin and Gem, take their
 * colours from a table, so variants differ only in the table passed. Shapes are layered from back
 * to front, with shadows before what casts them and glints last.
 */
#include "tools/artgen/CurrencyPainter.h"

#include <vector>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

// light and dark are used twice, swapped for the sunken middle, so they must differ clearly for
// the relief to show.
struct CoinColors {
    Color outline;
    Color light;
    Color dark;
    Color rim;
};

constexpr CoinColors kGold{{112, 66, 8, 255}, {255, 232, 120, 255}, {212, 142, 24, 255}, {176, 112, 18, 255}};
constexpr CoinColors kPurple{
    {46, 16, 88, 255}, {190, 140, 250, 255}, {100, 46, 178, 255}, {78, 34, 140, 255}};
constexpr Color kGlint{255, 255, 255, 190};

// A round coin: outline, a face lit from the top left, a raised rim and a glint.
void Coin(IconCanvas& canvas, P centre, float radius, const CoinColors& colors) {
    canvas.Fill(C::Circle(centre, radius), colors.outline);
    // The remaining tenth of the radius stays visible as the outline. For radius 0.7 the face has
    // radius 0.63 and the rim runs from about 0.44 to 0.50.
    const float body = radius * 0.9f;
    canvas.Fill(C::Circle(centre, body), C::Linear({centre.x - body, centre.y + body}, colors.light,
                                                   {centre.x + body, centre.y - body}, colors.dark));
    canvas.Fill(C::Minus(C::Circle(centre, body * 0.8f), C::Circle(centre, body * 0.7f)), colors.rim);
    // The sunken middle is lit the other way round.
    canvas.Fill(C::Circle(centre, body * 0.7f), C::Linear({centre.x - body, centre.y + body}, colors.dark,
                                                          {centre.x + body, centre.y - body}, colors.light));
    // Offset up and to the left, the side from which the face is lit. It scales with the radius,
    // so it fits coins of different sizes.
    canvas.Fill(C::Ellipse({centre.x - radius * 0.42f, centre.y + radius * 0.48f}, radius * 0.22f,
                           radius * 0.1f, 40.0f),
                kGlint);
}

void Money(IconCanvas& canvas) {
    // The rear coin goes first; the front one overlaps it and carries the star, whose centre must
    // equal that of the front coin.
    Coin(canvas, {0.24f, 0.22f}, 0.62f, kGold);
    Coin(canvas, {-0.14f, -0.16f}, 0.7f, kGold);
    // A raised star on the front coin, with its shadow.
    const std::vector<P> star = C::Star({-0.14f, -0.16f}, 0.32f, 0.16f);
    // The shadow is the same star moved right and down, away from the light.
    canvas.Fill(C::Shifted(C::Polygon(star), {0.03f, -0.03f}), Color{150, 92, 12, 255});
    canvas.Fill(C::Polygon(star), Color{255, 244, 180, 255});
}

// Within the crown and within the pavilion the tones get darker from left to right in both tables,
// which keeps the light coming from the left.
struct GemColors {
    Color outline;
    Color table;
    Color crownLeft;
    Color crownRight;
    Color pavilionLeft;
    Color pavilionMiddle;
    Color pavilionRight;
};

constexpr GemColors kBlueGem{{16, 36, 96, 255},   {170, 226, 255, 255}, {110, 190, 250, 255},
                             {60, 140, 230, 255}, {50, 120, 220, 255},  {30, 90, 200, 255},
                             {20, 60, 160, 255}};
constexpr GemColors kWhiteGem{{70, 78, 96, 255},    {255, 255, 255, 255}, {236, 242, 250, 255},
                              {206, 216, 232, 255}, {196, 206, 224, 255}, {170, 182, 204, 255},
                              {138, 150, 176, 255}};

// A brilliant-cut gem seen from the side: a flat table, the crown and the pointed pavilion.
void Gem(IconCanvas& canvas, const GemColors& colors) {
    // The corners are named because neighbouring facets share them. Moving one here moves all the
    // facets that meet there, so no gap opens between them.
    const P tableLeft{-0.42f, 0.62f};
    const P tableRight{0.42f, 0.62f};
    const P girdleLeft{-0.88f, 0.22f};
    const P girdleRight{0.88f, 0.22f};
    const P innerLeft{-0.3f, 0.22f};
    const P innerRight{0.3f, 0.22f};
    const P point{0.0f, -0.86f};
    // Follows the outer corners in order round the gem. The inner ones are left out, as they lie
    // on the girdle line inside this shape.
    canvas.Fill(C::Grown({tableLeft, tableRight, girdleRight, point, girdleLeft}, 0.07f), colors.outline);
    auto facet = [&](std::vector<P> corners, Color color) {
        // Goes a third of the way to white in whole numbers, so it can't exceed 255. A red of 20
        // becomes 20 + 235 / 3 = 98.
        const Color lighter{static_cast<uint8_t>(color.r + (255 - color.r) / 3),
                            static_cast<uint8_t>(color.g + (255 - color.g) / 3),
                            static_cast<uint8_t>(color.b + (255 - color.b) / 3), 255};
        // The gradient spans the whole gem, from the table at 0.62 to the point at -0.86. A facet
        // shows only its own part of it, so the facets near the tip come out closest to their
        // plain colour.
        canvas.Fill(C::Polygon(std::move(corners)), C::Linear({0.0f, 0.62f}, lighter, {0.0f, -0.86f}, color));
    };
    facet({tableLeft, tableRight, innerRight, innerLeft}, colors.table);
    facet({tableLeft, innerLeft, girdleLeft}, colors.crownLeft);
    facet({tableRight, girdleRight, innerRight}, colors.crownRight);
    facet({girdleLeft, innerLeft, point}, colors.pavilionLeft);
    facet({innerLeft, innerRight, point}, colors.pavilionMiddle);
    facet({innerRight, girdleRight, point}, colors.pavilionRight);
    canvas.Fill(C::Polygon(C::Star({-0.3f, 0.46f}, 0.2f, 0.07f)), Color{255, 255, 255, 235});
    canvas.Fill(C::Polygon(C::Star({0.34f, -0.08f}, 0.11f, 0.04f)), Color{255, 255, 255, 200});
}

// A purple coin with an eighth note on its face.
void MusicCoin(IconCanvas& canvas) {
    Coin(canvas, {0.0f, 0.0f}, 0.9f, kPurple);
    // Builds the whole note at an offset, so that the shadow and the note itself have exactly the
    // same shape.
    auto note = [](P offset) {
        const C::Region head = C::Shifted(C::Ellipse({-0.16f, -0.32f}, 0.21f, 0.15f, 25.0f), offset);
        const C::Region stem =
            C::Shifted(C::Polygon({{-0.0f, -0.3f}, {0.08f, -0.3f}, {0.08f, 0.48f}, {-0.0f, 0.48f}}), offset);
        const C::Region flag =
            C::Shifted(C::Polygon({{0.04f, 0.48f}, {0.38f, 0.2f}, {0.34f, 0.08f}, {0.06f, 0.28f}}), offset);
        // The three parts are captured by copy because they are locals of note, while the returned
        // region is used after note has ended.
        return C::Region([=](P p) { return head(p) || stem(p) || flag(p); });
    };
    canvas.Fill(note({0.04f, -0.04f}), Color{40, 12, 80, 255});
    canvas.Fill(note({0.0f, 0.0f}), Color{255, 246, 214, 255});
}

// A pale oval stone in its own soft glow, with a golden crescent moon.
void MoonStone(IconCanvas& canvas) {
    // Only the alpha changes, from 170 in the middle to 0 at the edge, so the glow fades out
    // without a change of hue.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.98f),
                C::Radial({0.0f, 0.0f}, 0.98f, Color{170, 205, 255, 170}, Color{170, 205, 255, 0}));
    canvas.Fill(C::Ellipse({0.0f, 0.0f}, 0.64f, 0.84f, -12.0f), Color{44, 54, 108, 255});
    // The gradient's centre sits up and to the left of the stone's, which makes the surface look
    // rounded and lit from there.
    canvas.Fill(C::Ellipse({0.0f, 0.0f}, 0.58f, 0.78f, -12.0f),
                C::Radial({-0.22f, 0.32f}, 1.15f, Color{248, 252, 255, 255}, Color{112, 140, 206, 255}));
    canvas.Fill(C::Ellipse({0.14f, -0.22f}, 0.3f, 0.46f, -12.0f), Color{160, 214, 255, 90});
    // The circle cut away is a little smaller and shifted up and right, so the remaining crescent
    // is thickest at the lower left.
    const C::Region crescent = C::Minus(C::Circle({-0.02f, 0.04f}, 0.34f), C::Circle({0.13f, 0.13f}, 0.29f));
    canvas.Fill(C::Shifted(crescent, {0.03f, -0.03f}), Color{90, 100, 160, 200});
    canvas.Fill(crescent,
                C::Linear({-0.3f, 0.3f}, Color{255, 250, 214, 255}, {0.2f, -0.3f}, Color{236, 196, 90, 255}));
    canvas.Fill(C::Ellipse({-0.26f, 0.46f}, 0.13f, 0.07f, 30.0f), Color{255, 255, 255, 210});
}

}  // namespace

// Compares whole names. The numbers have gaps: Item_100003, for one, gives nullopt.
std::optional<Currency> CurrencyPainter::ForSprite(std::string_view spriteName) {
    if (spriteName == "Item_100000")
        return Currency::Money;
    if (spriteName == "Item_100001")
        return Currency::Gem;
    if (spriteName == "Item_100002")
        return Currency::StarGem;
    if (spriteName == "Item_100004")
        return Currency::MusicCoin;
    if (spriteName == "Item_100005")
        return Currency::WhiteStone;
    if (spriteName == "Item_100009")
        return Currency::MoonStone;
    return std::nullopt;
}

void CurrencyPainter::PaintInto(engine::Image& image, int x, int y, int size, Currency currency) {
    // Maps the unit coordinates of the drawings to the square at (x, y), so the same code serves
    // each icon size.
    IconCanvas canvas(image, x, y, size);
    switch (currency) {
        case Currency::Money:
            Money(canvas);
            break;
        case Currency::Gem:
        case Currency::StarGem:
            // The free and the bought gems count as one: one gem look wherever gems show.
            Gem(canvas, kBlueGem);
            break;
        case Currency::MusicCoin:
            MusicCoin(canvas);
            break;
        case Currency::WhiteStone:
            Gem(canvas, kWhiteGem);
            break;
        case Currency::MoonStone:
            MoonStone(canvas);
            break;
    }
}

}  // namespace artgen
