/*
 * Paints two sets of 96 x 96 pictures: one for each kind of search point, numbered 0 to 5, and one
 * for each row of the sample table in Points(). A picture starts as a Badge and is painted over in
 * layers, so the order of the calls decides what lies in front. PointPicture paints the thing
 * found at a point on a small image of its own, scales it onto the badge and adds the shrunken
 * picture of the kind as a tag. Paint() gathers both sets under one name prefix, so kind numbers
 * and point ids share a single range of names.
 */
#include "tools/artgen/SearchPointPainter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "tools/artgen/ItemArt.h"
#include "tools/artgen/PanelCanvas.h"
#include "tools/artgen/PictureComposer.h"
#include "tools/artgen/ScreenIconPainter.h"
#include "tools/artgen/island/IslandWidgetPainter.h"
#include "tools/artgen/island/MarkerPainter.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

// The shapes below use plain pixel numbers around the centre (48, 48), so they do not follow a
// change of this size.
constexpr int kSize = 96;
constexpr Color kClear{255, 255, 255, 0};
constexpr Color kOutline{38, 36, 30, 255};

// A round badge with a gradient, an outline and a light rim.
engine::Image Badge(Color top, Color low) {
    engine::Image image(kSize, kSize, kClear);
    PanelCanvas canvas(image);
    // The radius of 42 and the outline's 3 add up to 45, which leaves 3 pixels clear on each side
    // of the 96.
    const PanelShape disc = C::Circle({48.0f, 48.0f}, 42.0f);
    canvas.Fill(C::Grown(disc, 3.0f), kOutline);
    canvas.Fill(disc, C::Linear({48.0f, 6.0f}, top, {48.0f, 90.0f}, low));
    canvas.Fill(C::Outline(disc, 3.0f), C::WithAlpha(Color{255, 255, 255, 255}, 120));
    return image;
}

// A shape over its outline, filled with a colour or a gradient.
template <typename Fill>
void Outlined(PanelCanvas& canvas, const PanelShape& shape, const Fill& fill) {
    // The grown shape goes down first and the fill then covers all but its 2-pixel rim; the other
    // way round the outline would hide the fill.
    canvas.Fill(C::Grown(shape, 2.0f), kOutline);
    canvas.Fill(shape, fill);
}

engine::Image Collect() {
    engine::Image image = Badge(Color{150, 214, 120, 255}, Color{70, 146, 70, 255});
    PanelCanvas canvas(image);
    // The berries come before the basket, which then hides their lower part: the row at y = 50
    // reaches down to 57, while the basket begins at 52.
    for (P berry : {P{36.0f, 44.0f}, P{48.0f, 38.0f}, P{60.0f, 44.0f}, P{42.0f, 50.0f}, P{54.0f, 50.0f}})
        Outlined(canvas, C::Circle(berry, 7.0f),
                 C::Radial({berry.x - 2.0f, berry.y - 2.0f}, 7.0f, Color{240, 110, 130, 255},
                           Color{170, 30, 60, 255}));
    Outlined(canvas, C::Polygon({{24.0f, 52.0f}, {72.0f, 52.0f}, {64.0f, 76.0f}, {32.0f, 76.0f}}),
             C::Linear({0.0f, 52.0f}, Color{214, 160, 90, 255}, {0.0f, 76.0f}, Color{150, 100, 50, 255}));
    for (float y : {60.0f, 68.0f})
        canvas.Fill(C::Line({{28.0f, y}, {68.0f, y}}, 2.0f), Color{120, 78, 40, 255});
    return image;
}

engine::Image Hunt() {
    engine::Image image = Badge(Color{220, 190, 130, 255}, Color{150, 110, 60, 255});
    PanelCanvas canvas(image);
    const Color ink{70, 44, 24, 255};
    canvas.Fill(C::Circle({48.0f, 58.0f}, 14.0f), ink);
    for (int toe = 0; toe < 4; ++toe) {
        // y grows downwards, so angles between pi and 2 pi lie above the pad. Toe 0 at 1.15 pi
        // lands near (28, 41) and toe 3 at 1.849 pi near (68, 41), an even fan around x = 48.
        const float a = std::numbers::pi_v<float> * (1.15f + 0.233f * static_cast<float>(toe));
        canvas.Fill(C::Circle({48.0f + 22.0f * std::cos(a), 50.0f + 20.0f * std::sin(a)}, 6.5f), ink);
    }
    return image;
}

engine::Image Treasure() {
    engine::Image image = Badge(Color{120, 180, 230, 255}, Color{40, 90, 160, 255});
    PanelCanvas canvas(image);
    Outlined(canvas, C::Box(24.0f, 44.0f, 72.0f, 72.0f, 3.0f),
             C::Linear({0.0f, 44.0f}, Color{186, 120, 60, 255}, {0.0f, 72.0f}, Color{120, 70, 30, 255}));
    Outlined(canvas, C::Box(24.0f, 30.0f, 72.0f, 44.0f, 8.0f),
             C::Linear({0.0f, 30.0f}, Color{206, 140, 76, 255}, {0.0f, 44.0f}, Color{150, 90, 40, 255}));
    // The lid's outline runs 2 pixels down over the body, to y = 46. This gold band from 42 to 47
    // covers that seam, and the lock goes on top of the band.
    canvas.Fill(C::Box(24.0f, 42.0f, 72.0f, 47.0f), Color{240, 196, 70, 255});
    Outlined(canvas, C::Box(43.0f, 40.0f, 53.0f, 54.0f, 2.0f), Color{250, 214, 90, 255});
    canvas.Glow(C::Circle({66.0f, 28.0f}, 3.0f), 6.0f, Color{255, 250, 200, 200});
    return image;
}

engine::Image Upgrade() {
    engine::Image image = Badge(Color{200, 200, 210, 255}, Color{110, 116, 130, 255});
    PanelCanvas canvas(image);
    // The handle is drawn twice, wide in the outline colour and then narrower in wood. The head
    // comes afterwards and covers the handle's upper end at (58, 40).
    canvas.Fill(C::Line({{34.0f, 70.0f}, {58.0f, 40.0f}}, 9.0f), kOutline);
    canvas.Fill(C::Line({{34.0f, 70.0f}, {58.0f, 40.0f}}, 6.0f),
                C::Linear({34.0f, 70.0f}, Color{130, 86, 44, 255}, {58.0f, 40.0f}, Color{196, 140, 84, 255}));
    Outlined(canvas, C::Polygon({{46.0f, 30.0f}, {62.0f, 22.0f}, {74.0f, 42.0f}, {58.0f, 50.0f}}),
             C::Linear({46.0f, 26.0f}, Color{220, 226, 236, 255}, {70.0f, 48.0f}, Color{120, 128, 140, 255}));
    return image;
}

engine::Image Explore() {
    engine::Image image = Badge(Color{240, 220, 160, 255}, Color{190, 150, 80, 255});
    PanelCanvas canvas(image);
    Outlined(canvas, C::Circle({48.0f, 48.0f}, 24.0f),
             C::Radial({44.0f, 42.0f}, 24.0f, Color{255, 252, 240, 255}, Color{214, 206, 180, 255}));
    // The red and grey halves of the needle share the base line at y = 48, and the pin drawn last
    // sits over the middle of that joint.
    canvas.Fill(C::Polygon({{48.0f, 28.0f}, {54.0f, 48.0f}, {42.0f, 48.0f}}), Color{210, 50, 40, 255});
    canvas.Fill(C::Polygon({{48.0f, 68.0f}, {54.0f, 48.0f}, {42.0f, 48.0f}}), Color{70, 80, 96, 255});
    canvas.Fill(C::Circle({48.0f, 48.0f}, 3.0f), kOutline);
    return image;
}

engine::Image Festival() {
    engine::Image image = Badge(Color{120, 90, 170, 255}, Color{50, 34, 90, 255});
    PanelCanvas canvas(image);
    canvas.Fill(C::Line({{48.0f, 16.0f}, {48.0f, 26.0f}}, 2.0f), kOutline);
    // The glow is painted before the lantern's body, so it shows only around it.
    canvas.Glow(C::Circle({48.0f, 50.0f}, 18.0f), 10.0f, Color{255, 200, 110, 150});
    Outlined(canvas, C::Box(30.0f, 28.0f, 66.0f, 72.0f, 16.0f),
             C::Radial({46.0f, 46.0f}, 26.0f, Color{255, 220, 120, 255}, Color{226, 70, 50, 255}));
    for (float y : {40.0f, 50.0f, 60.0f})
        canvas.Fill(C::Line({{32.0f, y}, {64.0f, y}}, 1.5f), Color{170, 40, 30, 200});
    canvas.Fill(C::Box(40.0f, 24.0f, 56.0f, 30.0f, 2.0f), kOutline);
    canvas.Fill(C::Box(40.0f, 70.0f, 56.0f, 76.0f, 2.0f), kOutline);
    return image;
}

// The badge colours of the kinds: collect, hunt, treasure, upgrade, explore, festival.
constexpr std::array<std::pair<Color, Color>, 6> kKindColours{{{{150, 214, 120, 255}, {70, 146, 70, 255}},
                                                               {{220, 190, 130, 255}, {150, 110, 60, 255}},
                                                               {{120, 180, 230, 255}, {40, 90, 160, 255}},
                                                               {{200, 200, 210, 255}, {110, 116, 130, 255}},
                                                               {{240, 220, 160, 255}, {190, 150, 80, 255}},
                                                               {{120, 90, 170, 255}, {50, 34, 90, 255}}}};

// Festival, kind 5, is reached through the default, so a number outside 0 to 4 also gives the
// lantern.
engine::Image Kind(int kind) {
    switch (kind) {
        case 0:
            return Collect();
        case 1:
            return Hunt();
        case 2:
            return Treasure();
        case 3:
            return Upgrade();
        case 4:
            return Explore();
        default:
            return Festival();
    }
}

// What a point of the sample shows: its kind, and the thing found there (an item's icon, or a picture
// of the island's own).
struct Point {
    // Becomes part of the file name, so it must be unique and must stay clear of 0 to 5, which the
    // kind pictures use.
    int id;
    // Indexes kKindColours without a check, so it must be 0 to 5.
    int kind;
    int item;             // an item icon, or -1
    const char* picture;  // a picture of the island's markers and widgets ("Music": a note, "Fog": a misty
                          // compass), or null
    bool rare = false;
};

// The table is built once, on the first call, and later calls return the same vector. Rows that
// leave out the last value are not rare.
const std::vector<Point>& Points() {
    static const std::vector<Point> points = {
        {100000, 1, -1, "HuntIcon_0"},
        {100001, 1, 200013, nullptr},
        {100002, 1, 200014, nullptr},
        {100003, 1, 200015, nullptr, true},
        {100004, 1, 200016, nullptr, true},
        {110001, 0, 200003, nullptr},
        {110002, 0, 200005, nullptr},
        {110003, 0, 200001, nullptr},
        {120001, 2, 100000, nullptr, true},
        {200000, 3, 200002, nullptr},
        {200001, 3, 200010, nullptr},
        {200002, 3, 200003, nullptr},
        {300000, 4, -1, "Fog"},
        {300001, 4, -1, "AreaPoint_0"},
        {300002, 4, 200003, nullptr},
        {300003, 4, 200002, nullptr},
        {300004, 4, 200016, nullptr, true},
        {400000, 5, -1, "Festival"},
        {400001, 5, -1, "Music"},
        {400002, 5, -1, "FestivalBunting"},
    };
    return points;
}

// Builds the picture in the order badge, gold rim, thing, tag. Row 300000, for instance, has kind
// 4, no item and "Fog": a sandy badge, a compass behind a cloud puff, and a small compass badge in
// the corner.
engine::Image PointPicture(const Point& point) {
    const auto& [top, low] = kKindColours[static_cast<size_t>(point.kind)];
    engine::Image image = Badge(top, low);
    PanelCanvas canvas(image);
    if (point.rare)
        canvas.Fill(C::Outline(C::Circle({48.0f, 48.0f}, 44.0f), 4.0f), Color{250, 210, 80, 255});
    engine::Image thing(64, 64, kClear);
    // An item wins over a picture name. With neither, the image stays clear and only the badge and
    // its tag are seen. The names are compared as string_view because == on two char pointers
    // would compare addresses.
    if (point.item > 0)
        ItemArt::PaintItem(thing, 0, 0, 64, point.item);
    else if (point.picture != nullptr && std::string_view(point.picture) == "Music")
        ScreenIconPainter::PaintInto(thing, 0, 0, 64, ScreenIcon::Music);
    else if (point.picture != nullptr && std::string_view(point.picture) == "Fog") {
        // A path lost in the mist: the compass with a fog puff drifting over it.
        PictureComposer::Place(thing, Kind(point.kind), 6.0f, 6.0f, 52.0f, 52.0f);
        PictureComposer::Place(thing, IslandWidgetPainter::Paint("CloudPuff_1"), 0.0f, 22.0f, 64.0f, 40.0f,
                               0.9f);
    } else if (point.picture != nullptr)
        thing = MarkerPainter::Exists(point.picture) ? MarkerPainter::Paint(point.picture)
                                                     : IslandWidgetPainter::Paint(point.picture);
    // The width is fixed at 60 and the height keeps the thing's proportions: 64 x 64 becomes 60 x
    // 60 from y = 14, and 128 x 64 would become 60 x 30 from y = 29. An empty image takes 60,
    // which avoids dividing by a width of zero.
    const float height = thing.Empty() ? 60.0f : 60.0f * static_cast<float>(thing.Height()) / thing.Width();
    PictureComposer::Place(image, thing, 16.0f, 44.0f - height / 2.0f, 60.0f, height);
    // The kind's own badge as a small tag in the corner.
    PictureComposer::Place(image, Kind(point.kind), 58.0f, 58.0f, 36.0f, 36.0f);
    return image;
}

}  // namespace

std::vector<PortraitPicture> SearchPointPainter::Paint() {
    // Not only a folder: it ends with the start of the file name, giving "SearchPoint_0.png" for a
    // kind and "SearchPoint_100000.png" for a point.
    const std::string folder = "Art/SearchPointUI/SearchPoint_";
    std::vector<PortraitPicture> pictures;
    for (int kind = 0; kind < 6; ++kind)
        pictures.push_back({folder + std::to_string(kind) + ".png", Kind(kind)});
    for (const Point& point : Points())
        pictures.push_back({folder + std::to_string(point.id) + ".png", PointPicture(point)});
    return pictures;
}

}  // namespace artgen
