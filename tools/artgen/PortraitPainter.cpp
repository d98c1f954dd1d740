/*
 * Draws stylised people as round head portraits and as standing figures, and returns them with
 * their file paths. A Person holds colours and style choices; Avatar and Figure each draw clothes
 * and neck, then call Face and HeadWear with the same centre and radius so that the headgear fits
 * the head. Shapes are laid over one another from back to front, so the order of the Fill calls
 * decides what hides what. Paint pairs the people with backdrops and adds greyed versions as
 * defaults. Coordinates are in pixels, with y growing downwards.
 */
#include "tools/artgen/PortraitPainter.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr Color kClear{255, 255, 255, 0};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kLine{44, 28, 30, 255};

enum class Hair { Short, Long, Ponytail, Spiky };
enum class Accessory { None, StrawHat, Headphones, Flower, Cap };

// The people below are filled in by position, so the order of these fields matters: several
// neighbours share a type, and swapped colours would still compile.
struct Person {
    Color skin;
    Color hair;
    Hair hairStyle;
    Color outfit;
    // The second clothing colour: collar, belt and shoes, and also the cap or the headphones.
    Color trim;
    Color eyes;
    Accessory accessory;
    // Last and defaulted, so that people without a dress can leave it out. It selects the flared
    // body and bare legs in Figure; Avatar ignores it.
    bool dress = false;
};

Color Shade(Color color, float factor) {
    auto channel = [factor](uint8_t value) {
        return static_cast<uint8_t>(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Color Grey(Color color) {
    // The weights add up to 100, so the level stays within 0 to 255. The islander's skin (246,
    // 206, 170) gives 21404 / 100 = 214, and blue gets 8 more for a cool tint, 222.
    const auto level = static_cast<uint8_t>((color.r * 30 + color.g * 59 + color.b * 11) / 100);
    return {level, level, static_cast<uint8_t>(std::min(255, level + 8)), color.a};
}

// Works on a copy, so the shared person keeps its colours. Colours written directly into Face and
// HeadWear, such as the straw hat's yellow and the cheeks' pink, are not greyed.
Person Greyed(Person person) {
    person.skin = Grey(person.skin);
    person.hair = Grey(person.hair);
    person.outfit = Grey(person.outfit);
    person.trim = Grey(person.trim);
    person.eyes = Grey(person.eyes);
    return person;
}

PanelShape Ellipse(P centre, float rx, float ry) {
    std::vector<P> points;
    constexpr int kSteps = 56;
    // Steps round without repeating the first point. With 56 sides, even the avatar's shoulders at
    // 256 pixels, 97 pixels in half width, stray only about 0.15 pixel from a true ellipse.
    for (int i = 0; i < kSteps; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return C::Polygon(points);
}

// A shape with a dark outline, filled with a paint lit from the top left.
void Outlined(PanelCanvas& canvas, const PanelShape& shape, Color light, Color dark, float outline) {
    // The grown shape must go first: the fill then covers all but a rim as wide as the outline.
    canvas.Fill(C::Grown(shape, outline), kLine);
    // The gradient spans this shape's own bounds, so each part is shaded from corner to corner
    // whatever its size.
    canvas.Fill(shape, C::Linear({shape.left, shape.top}, light, {shape.right, shape.bottom}, dark));
}

// A face looking at the viewer, its head of radius r centred at (cx, cy).
void Face(PanelCanvas& canvas, float cx, float cy, float r, const Person& person) {
    // The outline follows the head's size: a radius of 50 gives 3 pixels, and below a radius of 25
    // it stays at 1.5 so that small heads keep a visible edge.
    const float line = std::max(1.5f, r * 0.06f);
    const Color hairLight = Shade(person.hair, 1.25f);
    const Color hairDark = Shade(person.hair, 0.7f);
    // Long hair and the ponytail come before the head, which then hides their inner part and
    // leaves them showing behind it.
    if (person.hairStyle == Hair::Long)
        Outlined(canvas, Ellipse({cx, cy + 0.35f * r}, 1.12f * r, 1.3f * r), hairLight, hairDark, line);
    if (person.hairStyle == Hair::Ponytail)
        Outlined(canvas, Ellipse({cx + 0.95f * r, cy + 0.2f * r}, 0.32f * r, 0.75f * r), hairLight, hairDark,
                 line);
    // Ears, then the head.
    for (float side : {-1.0f, 1.0f})
        Outlined(canvas, C::Circle({cx + side * 0.9f * r, cy + 0.1f * r}, 0.18f * r), person.skin,
                 Shade(person.skin, 0.85f), line);
    // The head covers the inner part of the ears. It is not drawn with Outlined because its light
    // is radial, centred up and to the left.
    canvas.Fill(C::Grown(Ellipse({cx, cy}, 0.92f * r, 1.02f * r), line), kLine);
    canvas.Fill(Ellipse({cx, cy}, 0.92f * r, 1.02f * r),
                C::Radial({cx - 0.3f * r, cy - 0.3f * r}, 1.4f * r, Shade(person.skin, 1.08f),
                          Shade(person.skin, 0.86f)));
    // The hair over the forehead.
    PanelShape fringe = C::Minus(Ellipse({cx, cy - 0.3f * r}, 1.0f * r, 0.85f * r),
                                 Ellipse({cx + 0.15f * r, cy + 0.28f * r}, 0.98f * r, 0.72f * r));
    if (person.hairStyle == Hair::Spiky) {
        std::vector<P> spikes;
        // Seven points, r / 3 apart, run from the left to the right side of the head. The odd ones
        // rise by a further 0.35 r, which makes three spikes.
        for (int i = 0; i <= 6; ++i) {
            const float x = cx - r + static_cast<float>(i) * r / 3.0f;
            spikes.push_back({x, cy - 0.9f * r - ((i % 2) != 0 ? 0.35f * r : 0.0f)});
        }
        // The lower corners go right, then left, to carry on round the outline; the other order
        // would make the polygon cross itself.
        spikes.push_back({cx + r, cy - 0.35f * r});
        spikes.push_back({cx - r, cy - 0.35f * r});
        // Joined into one shape before filling, so that a single outline runs round the hair and
        // no line shows where the spikes meet it.
        fringe = C::Either(fringe, C::Polygon(spikes));
    }
    if (person.hairStyle == Hair::Long || person.hairStyle == Hair::Ponytail) {
        // Locks down both sides of the face.
        for (float side : {-1.0f, 1.0f})
            fringe = C::Either(fringe, Ellipse({cx + side * 0.82f * r, cy + 0.15f * r}, 0.2f * r, 0.6f * r));
    }
    canvas.Fill(C::Grown(fringe, line), kLine);
    // This gradient is fixed to the head rather than to the shape's bounds, so the side locks,
    // which reach 0.75 r below the centre, do not stretch it.
    canvas.Fill(fringe, C::Linear({cx, cy - 1.2f * r}, hairLight, {cx, cy}, hairDark));
    canvas.Fill(C::Line({{cx - 0.45f * r, cy - 0.75f * r}, {cx - 0.1f * r, cy - 0.88f * r}}, line * 1.2f),
                Color{255, 255, 255, 90});
    // Eyes with a glint, brows, cheeks and a smile.
    for (float side : {-1.0f, 1.0f}) {
        const P eye{cx + side * 0.36f * r, cy + 0.12f * r};
        // Each eye is built up from dark rim to iris to glint. The iris sits 0.04 r lower than the
        // rim, leaving 0.11 r of dark above it and only 0.03 r below, like an upper lid.
        canvas.Fill(Ellipse(eye, 0.14f * r, 0.2f * r), kLine);
        canvas.Fill(Ellipse({eye.x, eye.y + 0.04f * r}, 0.09f * r, 0.13f * r), person.eyes);
        // The glint is shifted left in both eyes, not mirrored, so both seem lit from the same
        // side.
        canvas.Fill(C::Circle({eye.x - 0.04f * r, eye.y - 0.07f * r}, 0.05f * r), kWhite);
        canvas.Fill(
            C::Line({{eye.x - 0.15f * r, eye.y - 0.34f * r}, {eye.x + 0.13f * r, eye.y - 0.38f * r}}, line),
            hairDark);
        canvas.Fill(C::Circle({cx + side * 0.58f * r, cy + 0.42f * r}, 0.15f * r), Color{255, 120, 140, 90});
    }
    // The middle point lies 0.1 r lower than the ends, which turns the mouth up at the corners.
    canvas.Fill(
        C::Line({{cx - 0.2f * r, cy + 0.5f * r}, {cx, cy + 0.6f * r}, {cx + 0.2f * r, cy + 0.5f * r}}, line),
        Color{150, 60, 60, 255});
}

// What a person wears on the head, drawn over the hair.
void HeadWear(PanelCanvas& canvas, float cx, float cy, float r, const Person& person) {
    const float line = std::max(1.5f, r * 0.06f);
    switch (person.accessory) {
        // The brim comes first, the crown over it, and the red band last, across the lower part of
        // the crown. The band is 0.02 r narrower than the crown on each side.
        case Accessory::StrawHat: {
            Outlined(canvas, Ellipse({cx, cy - 0.72f * r}, 1.45f * r, 0.32f * r), Color{250, 226, 150, 255},
                     Color{214, 170, 80, 255}, line);
            Outlined(canvas, Ellipse({cx, cy - 0.98f * r}, 0.78f * r, 0.5f * r), Color{252, 232, 160, 255},
                     Color{210, 165, 75, 255}, line);
            canvas.Fill(C::Box(cx - 0.76f * r, cy - 0.86f * r, cx + 0.76f * r, cy - 0.72f * r),
                        Color{200, 60, 60, 255});
            break;
        }
        case Accessory::Headphones: {
            // The band goes before the ear cups so that they cover its two ends.
            canvas.Fill(C::Line({{cx - 1.0f * r, cy + 0.05f * r},
                                 {cx - 0.8f * r, cy - 0.85f * r},
                                 {cx, cy - 1.18f * r},
                                 {cx + 0.8f * r, cy - 0.85f * r},
                                 {cx + 1.0f * r, cy + 0.05f * r}},
                                0.14f * r),
                        Shade(person.trim, 0.6f));
            for (float side : {-1.0f, 1.0f})
                Outlined(canvas, Ellipse({cx + side * 0.98f * r, cy + 0.12f * r}, 0.24f * r, 0.34f * r),
                         person.trim, Shade(person.trim, 0.6f), line);
            break;
        }
        case Accessory::Flower: {
            const P at{cx + 0.62f * r, cy - 0.62f * r};
            // Five petals, 72 degrees apart. Their centres are about 0.21 r from each other and
            // their radius is 0.14 r, so neighbours overlap.
            for (int i = 0; i < 5; ++i) {
                const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
                Outlined(
                    canvas,
                    C::Circle({at.x + 0.18f * r * std::cos(a), at.y + 0.18f * r * std::sin(a)}, 0.14f * r),
                    Color{255, 190, 220, 255}, Color{240, 110, 160, 255}, line * 0.6f);
            }
            // Drawn last to close the gap in the middle: the petals reach to within 0.04 r of the
            // centre, and this disc has a radius of 0.1 r.
            canvas.Fill(C::Circle(at, 0.1f * r), Color{255, 220, 80, 255});
            break;
        }
        case Accessory::Cap: {
            // The peak reaches out to the right and goes first, so that the dome overlaps it.
            Outlined(canvas, Ellipse({cx + 0.45f * r, cy - 0.62f * r}, 0.9f * r, 0.18f * r), person.trim,
                     Shade(person.trim, 0.6f), line);
            // The box removes the ellipse below cy - 0.62 r, leaving a dome with a flat lower
            // edge. It extends to 2 r on both sides so that no sliver of the ellipse remains.
            Outlined(canvas,
                     C::Minus(Ellipse({cx, cy - 0.6f * r}, 0.98f * r, 0.72f * r),
                              C::Box(cx - 2 * r, cy - 0.62f * r, cx + 2 * r, cy + r)),
                     Shade(person.trim, 1.15f), Shade(person.trim, 0.75f), line);
            break;
        }
        case Accessory::None:
            break;
    }
}

// A round portrait of `size` pixels: a disc with an outline, the shoulders and the face.
engine::Image Avatar(int size, const Person& person, Color backdrop) {
    engine::Image image(size, size, kClear);
    PanelCanvas canvas(image);
    // Measures below are fractions of the size, so the 128 and 256 pixel portraits share one
    // layout.
    const float s = static_cast<float>(size);
    const P centre{s / 2.0f, s / 2.0f};
    // Together with the outline of 0.03 s this comes to exactly half the picture, so the rim
    // touches the edges without being cut off.
    const float radius = s * 0.47f;
    const PanelShape disc = C::Circle(centre, radius);
    canvas.Fill(C::Grown(disc, s * 0.03f), kLine);
    canvas.Fill(disc, C::Radial({centre.x, centre.y - radius * 0.4f}, radius * 1.4f, Shade(backdrop, 1.3f),
                                Shade(backdrop, 0.7f)));
    // The ellipse's centre lies just below the picture and its sides pass the disc, so it is cut
    // to the disc to keep the corners clear. The trim is cut the same way.
    const PanelShape shoulders = C::Both(Ellipse({centre.x, s * 1.02f}, s * 0.38f, s * 0.3f), disc);
    canvas.Fill(shoulders,
                C::Linear({0, s * 0.75f}, Shade(person.outfit, 1.15f), {0, s}, Shade(person.outfit, 0.7f)));
    canvas.Fill(C::Both(C::Line({{centre.x - s * 0.14f, s * 0.76f},
                                 {centre.x, s * 0.86f},
                                 {centre.x + s * 0.14f, s * 0.76f}},
                                s * 0.03f),
                        disc),
                person.trim);
    // The neck goes over the clothes but before the face: the chin reaches about 0.66 s and hides
    // the neck's top edge at 0.62 s.
    canvas.Fill(C::Box(centre.x - s * 0.07f, s * 0.62f, centre.x + s * 0.07f, s * 0.78f),
                Shade(person.skin, 0.85f));
    // The head and its headgear are not cut to the disc, so they have to fit inside it. The straw
    // hat is the tallest: its crown ends 1.48 r above the head's centre, at about 0.14 s, while
    // the disc starts at 0.03 s.
    const float r = s * 0.21f;
    Face(canvas, centre.x, s * 0.45f, r, person);
    HeadWear(canvas, centre.x, s * 0.45f, r, person);
    // A soft light over the disc's top.
    canvas.Fill(C::Minus(disc, C::Circle({centre.x, centre.y + radius * 0.35f}, radius * 1.1f)),
                Color{255, 255, 255, 36});
    return image;
}

// A person standing at full height in a 256 x 512 picture, on a soft shadow.
engine::Image Figure(const Person& person) {
    constexpr float w = 256.0f, h = 512.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    const float cx = w / 2.0f;
    // Matches the line width that Face works out for the head radius of 50 used below.
    constexpr float line = 3.0f;
    canvas.Fill(Ellipse({cx, 490.0f}, 82.0f, 14.0f), Color{0, 0, 20, 70});
    // Legs and shoes.
    const Color legs = person.dress ? Shade(person.skin, 0.95f) : Shade(person.outfit, 0.55f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = cx + side * 20.0f;
        // The legs start at 330, above the hem, and are drawn before the body, which covers their
        // tops down to 340, or to 372 with a dress.
        Outlined(canvas, C::Box(x - 13.0f, 330.0f, x + 13.0f, 470.0f, 8.0f), Shade(legs, 1.1f),
                 Shade(legs, 0.8f), line);
        Outlined(canvas, Ellipse({x + side * 6.0f, 474.0f}, 22.0f, 11.0f), Shade(person.trim, 0.9f),
                 Shade(person.trim, 0.5f), line);
    }
    // The arms behind the body, then the body.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<P> arm{
            {cx + side * 50.0f, 205.0f}, {cx + side * 66.0f, 265.0f}, {cx + side * 62.0f, 318.0f}};
        // An arm is an open line, so its outline is a wider stroke beneath: 30 against 24 leaves 3
        // pixels on each side, the same as the other outlines.
        canvas.Fill(C::Line(arm, 30.0f), kLine);
        canvas.Fill(C::Line(arm, 24.0f), Shade(person.outfit, 0.9f));
        // The hand comes after the sleeve and covers its end.
        Outlined(canvas, C::Circle({cx + side * 62.0f, 326.0f}, 12.0f), person.skin,
                 Shade(person.skin, 0.85f), line);
    }
    // Corners go round the outline in order. The dress adds a waist at y = 270, from where the
    // skirt flares from 52 to 82 pixels on each side.
    std::vector<P> body{
        {cx - 48.0f, 192.0f}, {cx + 48.0f, 192.0f}, {cx + 56.0f, 340.0f}, {cx - 56.0f, 340.0f}};
    if (person.dress)
        body = {{cx - 44.0f, 192.0f}, {cx + 44.0f, 192.0f}, {cx + 52.0f, 270.0f},
                {cx + 82.0f, 372.0f}, {cx - 82.0f, 372.0f}, {cx - 52.0f, 270.0f}};
    canvas.Fill(C::Grown(C::Polygon(body), line), kLine);
    // The gradient's ends are fixed, so both body shapes are shaded alike.
    canvas.Fill(C::Polygon(body), C::Linear({cx - 60.0f, 190.0f}, Shade(person.outfit, 1.25f),
                                            {cx + 60.0f, 372.0f}, Shade(person.outfit, 0.75f)));
    // The collar, the trim down the front and a belt or a sash.
    canvas.Fill(C::Line({{cx - 26.0f, 194.0f}, {cx, 226.0f}, {cx + 26.0f, 194.0f}}, 7.0f), person.trim);
    // On a dress the strip ends at 268, under the belt that is drawn next; otherwise it runs on to
    // 336, just short of the hem at 340.
    canvas.Fill(C::Line({{cx, 226.0f}, {cx, person.dress ? 268.0f : 336.0f}}, 5.0f), person.trim);
    canvas.Fill(C::Box(cx - 54.0f, 262.0f, cx + 54.0f, 274.0f), Shade(person.trim, 0.8f));
    // The buckle stands out 2 pixels above and below the belt, so it must follow it.
    canvas.Fill(C::Box(cx - 9.0f, 260.0f, cx + 9.0f, 276.0f, 3.0f), Color{250, 210, 90, 255});
    // Neck and head.
    Outlined(canvas, C::Box(cx - 13.0f, 160.0f, cx + 13.0f, 196.0f), Shade(person.skin, 0.9f),
             Shade(person.skin, 0.8f), line);
    // After the neck, so that the chin, at 126 + 51 = 177, overlaps it.
    Face(canvas, cx, 126.0f, 50.0f, person);
    HeadWear(canvas, cx, 126.0f, 50.0f, person);
    return image;
}

// Values in order: skin, hair, hair style, outfit, trim, eyes, accessory, and true for a dress.
const Person kIslander{{246, 206, 170, 255}, {92, 56, 34, 255},  Hair::Short,        {40, 150, 150, 255},
                       {250, 244, 220, 255}, {60, 120, 60, 255}, Accessory::StrawHat};
const Person kSinger{{250, 216, 196, 255}, {236, 110, 170, 255}, Hair::Ponytail,        {112, 70, 190, 255},
                     {255, 210, 90, 255},  {70, 60, 160, 255},   Accessory::Headphones, true};
const Person kTraveller{{214, 160, 120, 255}, {40, 40, 52, 255}, Hair::Spiky,   {220, 110, 50, 255},
                        {60, 60, 80, 255},    {90, 60, 40, 255}, Accessory::Cap};
const Person kGardener{{252, 222, 200, 255}, {250, 200, 90, 255}, Hair::Long,        {90, 170, 90, 255},
                       {250, 250, 250, 255}, {40, 110, 160, 255}, Accessory::Flower, true};

const Person kFisher{{200, 150, 110, 255}, {70, 50, 40, 255}, Hair::Short,   {50, 90, 160, 255},
                     {240, 200, 80, 255},  {60, 90, 60, 255}, Accessory::Cap};
const Person kWeaver{{236, 196, 160, 255}, {170, 60, 40, 255}, Hair::Ponytail,    {220, 150, 60, 255},
                     {120, 40, 90, 255},   {50, 80, 140, 255}, Accessory::Flower, true};

}  // namespace

std::vector<PortraitPicture> PortraitPainter::Paint() {
    std::vector<PortraitPicture> pictures;
    // The position in this list is the id in the file names, so reordering it gives existing ids
    // another face. The backdrops run in parallel and need an entry for each person.
    const Person people[] = {kIslander, kSinger, kTraveller, kGardener, kFisher, kWeaver};
    const Color backdrops[] = {{70, 150, 220, 255}, {230, 120, 160, 255}, {240, 170, 60, 255},
                               {90, 190, 130, 255}, {60, 120, 170, 255},  {200, 110, 70, 255}};
    // The player's avatars and their default.
    pictures.push_back(
        {"Art/PlayerHead/PlayerHead_Def.png", Avatar(128, Greyed(kIslander), {120, 120, 130, 255})});
    // Only the first four people become player avatars; the character loop below uses all six.
    for (int id = 0; id < 4; ++id)
        pictures.push_back({"Art/PlayerHead/PlayerHead_" + std::to_string(id) + ".png",
                            Avatar(128, people[id], backdrops[id])});
    // The singers' portraits and their default.
    pictures.push_back(
        {"Art/ArtistAtlas/ArtistAtlasDef.png", Avatar(256, Greyed(kSinger), {120, 120, 130, 255})});
    // Singers have ids of their own: the fisher is 1 here but 4 among the people.
    const Person singers[] = {kSinger, kFisher, kWeaver, kTraveller};
    for (int id = 0; id < 4; ++id) {
        char name[64];
        // These ids are padded to two digits, 00 to 03, unlike those of the other pictures. The
        // name takes 33 characters, well within the buffer.
        std::snprintf(name, sizeof name, "Art/ArtistAtlas/ArtistAtlas%02d.png", id);
        // Backdrops are shifted by one, so singer 0 gets entry 1, the one the same person has as
        // an avatar. The remainder keeps the index within the six entries.
        pictures.push_back({name, Avatar(256, singers[id], backdrops[(id + 1) % 6])});
    }
    // The characters at full height and their heads.
    pictures.push_back({"Art/Character/Character_Def.png", Figure(Greyed(kIslander))});
    pictures.push_back(
        {"Art/CharacterHead/CharacterHead_Def.png", Avatar(128, Greyed(kIslander), {120, 120, 130, 255})});
    for (int id = 0; id < 6; ++id) {
        pictures.push_back({"Art/Character/Character_" + std::to_string(id) + ".png", Figure(people[id])});
        // For ids 0 to 3 these are drawn with the same arguments as the player avatars, so a
        // change to a person or backdrop shows in both sets.
        pictures.push_back({"Art/CharacterHead/CharacterHead_" + std::to_string(id) + ".png",
                            Avatar(128, people[id], backdrops[id])});
    }
    return pictures;
}

}  // namespace artgen
