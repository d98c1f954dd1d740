/*
 * Paints the sample songs' covers in memory and pairs each image with the path it is to be stored
 * under. Paint holds a table of designs and runs each through PaintCover, which lays down the sky,
 * the record, the design's motif, the title band and the title in that order. A motif is an
 * ordinary function stored in the design and given the design back, so it can use the accent
 * colour. The pictures contain no randomness, so a design gives the same cover on each run.
 */
#include "tools/artgen/AlbumCoverPainter.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/artgen/BitmapFont.h"
#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using engine::Color32;
using P = IconPoint;

// The tables in Paint fill this by position, so the order of the fields must match theirs. The
// accent colours both the record's label and parts of the motif; the id only goes into the file
// name.
struct Design {
    int id;
    const char* title;
    Color32 top;
    Color32 bottom;
    Color32 accent;
    std::function<void(IconCanvas&, const Design&)> motif;
};

// Blends all four channels, alpha included, and adds 0.5 to round to the nearest value. From 20 to
// 10 at t = 0.5 gives 15.5, stored as 15. Keep t within 0 to 1, since beyond it a channel can
// leave the range of a byte.
Color32 Mix(Color32 a, Color32 b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Color32 Alpha(Color32 c, uint8_t a) {
    c.a = a;
    return c;
}

// A band of waves across the cover, between y0 and y0 - depth.
IconCanvas::Region Waves(float y0, float amplitude, float waves, float phase) {
    // Everything under the curve is inside, with no lower edge, so stacked waves must be filled
    // from the highest to the lowest. As x runs from -1 to 1, the sine completes as many periods
    // as the waves argument says. Capturing by value lets the region outlive this call.
    return [=](P p) { return p.y < y0 + amplitude * std::sin(p.x * waves * 3.14159f + phase); };
}

void Lantern(IconCanvas& c, const Design& d) {
    // The glow's gradient has the same radius as its circle and ends at alpha 0, so no hard edge
    // shows.
    c.Fill(IconCanvas::Circle({-0.35f, 0.4f}, 0.5f),
           IconCanvas::Radial({-0.35f, 0.4f}, 0.5f, Alpha(d.accent, 150), Alpha(d.accent, 0)));
    c.Fill(IconCanvas::Ellipse({-0.35f, 0.4f}, 0.14f, 0.19f),
           IconCanvas::Radial({-0.35f, 0.43f}, 0.2f, {255, 250, 210, 255}, d.accent));
    c.Fill(IconCanvas::Polygon({{-0.4f, 0.62f}, {-0.3f, 0.62f}, {-0.32f, 0.58f}, {-0.38f, 0.58f}}),
           Color32{60, 40, 30, 255});
    // The wave lines sit at -0.2, -0.38 and -0.56 and the blend runs 0, 0.5, 1, so the water
    // darkens towards the viewer. Alpha 200 lets the layers behind shine through.
    for (int i = 0; i < 3; ++i)
        c.Fill(Waves(-0.2f - 0.18f * i, 0.05f, 2.0f + i, i * 1.3f),
               Alpha(Mix({20, 70, 140, 255}, {10, 30, 70, 255}, i / 2.0f), 200));
}

void CoralSteps(IconCanvas& c, const Design& d) {
    // Five columns touch edge to edge from x = -0.9 to 0.6, their tops rising from -0.6 to 0.28.
    // The blend stops at 4/6, so even the last step keeps some of the accent.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.9f + 0.3f * i;
        const float h = -0.6f + 0.22f * i;
        c.Fill(IconCanvas::Polygon({{x, -1.0f}, {x + 0.3f, -1.0f}, {x + 0.3f, h}, {x, h}}),
               Mix(d.accent, {255, 240, 220, 255}, i / 6.0f));
    }
    for (int i = 0; i < 6; ++i)
        c.Fill(IconCanvas::Circle({-0.6f + 0.25f * i, 0.5f - 0.08f * (i % 3)}, 0.04f + 0.015f * (i % 2)),
               Alpha({255, 255, 255, 255}, 170));
}

void Campfire(IconCanvas& c, const Design& d) {
    c.Fill(IconCanvas::Circle({-0.3f, -0.1f}, 0.7f),
           IconCanvas::Radial({-0.3f, -0.1f}, 0.7f, Alpha(d.accent, 140), Alpha(d.accent, 0)));
    c.Fill(IconCanvas::Polygon({{-0.55f, -0.45f}, {-0.3f, 0.35f}, {-0.05f, -0.45f}}),
           IconCanvas::Linear({0, -0.45f}, {255, 90, 20, 255}, {0, 0.35f}, {255, 220, 90, 255}));
    c.Fill(IconCanvas::Polygon({{-0.42f, -0.45f}, {-0.3f, 0.05f}, {-0.18f, -0.45f}}),
           Color32{255, 245, 180, 255});
    c.Fill(IconCanvas::Ellipse({-0.3f, -0.5f}, 0.35f, 0.05f, 12.0f), Color32{90, 50, 30, 255});
    c.Fill(IconCanvas::Ellipse({-0.3f, -0.5f}, 0.35f, 0.05f, -12.0f), Color32{110, 60, 35, 255});
    // The factor 1.3 on the sine takes the sparks off a plain ellipse, which makes them look
    // scattered although their places are fixed.
    for (int i = 0; i < 12; ++i) {
        const float a = i * 0.9f;
        c.Fill(IconCanvas::Circle({0.5f + 0.35f * std::cos(a), 0.55f + 0.3f * std::sin(a * 1.3f)}, 0.012f),
               Color32{255, 255, 230, 220});
    }
}

void Kite(IconCanvas& c, const Design& d) {
    c.Fill(Waves(-0.45f, 0.06f, 1.5f, 0.4f), Color32{30, 150, 150, 255});
    c.Fill(Waves(-0.65f, 0.04f, 3.0f, 1.0f), Color32{20, 110, 120, 255});
    for (int i = 0; i < 4; ++i)
        c.Fill(IconCanvas::Ellipse({-0.7f + 0.45f * i, -0.55f}, 0.05f, 0.16f, 15.0f * (i - 1.5f)),
               Color32{240, 120, 110, 230});
    const P centre{0.15f, 0.35f};
    c.Fill(IconCanvas::Polygon({{centre.x, centre.y + 0.35f},
                                {centre.x + 0.22f, centre.y},
                                {centre.x, centre.y - 0.3f},
                                {centre.x - 0.22f, centre.y}}),
           IconCanvas::Linear({centre.x - 0.2f, 0}, d.accent, {centre.x + 0.2f, 0}, {255, 230, 120, 255}));
    // The tail: a string of bows swinging down to the left.
    for (int i = 1; i <= 5; ++i) {
        // Runs from 0.2 to 1, so the first bow hangs below the kite's lower tip at y = 0.05 and
        // the last one ends at y = -0.45.
        const float t = static_cast<float>(i) / 5.0f;
        const P bow{centre.x - 0.12f * t + 0.05f * std::sin(t * 6.0f), centre.y - 0.3f - 0.5f * t};
        c.Fill(IconCanvas::Ellipse(bow, 0.035f, 0.015f, 30.0f), Color32{255, 255, 255, 230});
        c.Fill(IconCanvas::Ellipse(bow, 0.035f, 0.015f, -30.0f), Color32{255, 255, 255, 230});
    }
}

void Moss(IconCanvas& c, const Design& d) {
    const P stones[] = {{-0.5f, -0.5f}, {0.1f, -0.6f}, {0.55f, -0.45f}, {-0.15f, -0.25f}};
    for (const P& s : stones) {
        c.Fill(IconCanvas::Ellipse(s, 0.3f, 0.18f), Color32{110, 110, 100, 255});
        // The moss is raised by 0.08 and is 0.1 high, so its top meets the stone's top at 0.18
        // above the centre while the stone stays visible below and at the sides.
        c.Fill(IconCanvas::Ellipse({s.x, s.y + 0.08f}, 0.27f, 0.1f), d.accent);
    }
    c.Fill(IconCanvas::Polygon({{0.25f, 0.1f}, {0.3f, 0.05f}, {-0.2f, 0.55f}, {-0.25f, 0.5f}}),
           Color32{150, 100, 60, 255});
    c.Fill(IconCanvas::Ellipse({-0.25f, 0.55f}, 0.16f, 0.08f, 45.0f), Color32{120, 70, 40, 255});
}

void Harbor(IconCanvas& c, const Design& d) {
    c.Fill(IconCanvas::Minus(IconCanvas::Circle({0.0f, -0.15f}, 0.45f), [](P p) { return p.y < -0.15f; }),
           IconCanvas::Radial({0.0f, -0.15f}, 0.45f, {255, 250, 200, 255}, d.accent));
    // The sea starts at the same height, -0.15, at which the sun is cut; change both together or a
    // gap or overlap appears on the horizon. It spans the full width and so also covers the bottom
    // of the record painted before it.
    c.Fill([](P p) { return p.y < -0.15f; },
           IconCanvas::Linear({0, -0.15f}, {60, 90, 150, 255}, {0, -1.0f}, {20, 30, 70, 255}));
    for (int i = 0; i < 5; ++i)
        c.Fill(IconCanvas::Ellipse({0.0f, -0.22f - 0.09f * i}, 0.3f - 0.05f * i, 0.012f),
               Alpha(d.accent, 190));
    c.Fill(IconCanvas::Polygon({{-0.75f, -0.35f}, {-0.35f, -0.35f}, {-0.42f, -0.45f}, {-0.7f, -0.45f}}),
           Color32{40, 30, 40, 255});
    c.Fill(IconCanvas::Polygon({{-0.56f, -0.33f}, {-0.56f, 0.05f}, {-0.38f, -0.33f}}),
           Color32{245, 240, 230, 255});
}

// A pair of beamed notes: the cover of a song without a picture of its own.
void Notes(IconCanvas& c, const Design& d) {
    const Color32 ink = Mix(d.accent, Color32{255, 255, 255, 255}, 0.3f);
    for (float x : {-0.5f, -0.05f}) {
        c.Fill(IconCanvas::Ellipse({x, -0.3f}, 0.17f, 0.12f, 20.0f), ink);
        c.Fill(IconCanvas::Polygon(
                   {{x + 0.11f, -0.28f}, {x + 0.17f, -0.28f}, {x + 0.17f, 0.42f}, {x + 0.11f, 0.42f}}),
               ink);
    }
    // The beam's ends are the outer edges of the two stems: -0.5 + 0.11 = -0.39 and -0.05 + 0.17 =
    // 0.12. Moving a note means moving these corners too.
    c.Fill(IconCanvas::Polygon({{-0.39f, 0.42f}, {0.12f, 0.52f}, {0.12f, 0.36f}, {-0.39f, 0.26f}}), ink);
}

// A record half out of its sleeve on the right edge.
void Record(IconCanvas& c, Color32 label) {
    const P centre{0.78f, 0.2f};
    c.Fill(IconCanvas::Circle(centre, 0.5f), Color32{18, 18, 22, 255});
    // Six thin grooves with outer radii from 0.245 to 0.47, which keeps them between the label at
    // 0.17 and the rim at 0.5.
    for (int i = 1; i <= 6; ++i)
        c.Fill(IconCanvas::Minus(IconCanvas::Circle(centre, 0.2f + 0.045f * i),
                                 IconCanvas::Circle(centre, 0.2f + 0.045f * i - 0.006f)),
               Color32{55, 55, 62, 255});
    c.Fill(IconCanvas::Circle(centre, 0.17f), label);
    c.Fill(IconCanvas::Circle(centre, 0.025f), Color32{240, 240, 240, 255});
    c.Fill(IconCanvas::Ellipse({centre.x - 0.22f, centre.y + 0.25f}, 0.12f, 0.03f, 40.0f),
           Color32{255, 255, 255, 40});
}

engine::Image PaintCover(const Design& d) {
    const int size = AlbumCoverPainter::Size;
    engine::Image image(size, size, d.bottom);
    IconCanvas canvas(image, 0, 0, size);
    canvas.Fill([](P) { return true; }, IconCanvas::Linear({0, 1.0f}, d.top, {0, -1.0f}, d.bottom));
    Record(canvas, d.accent);
    // Comes after the record, so a motif may overlap it, and before the band, so the title stays
    // readable over the motif.
    d.motif(canvas, d);
    // The title band.
    canvas.Fill([](P p) { return p.y < -0.74f; }, Color32{0, 0, 0, 120});
    std::string title = d.title;
    int scale = 2;
    // A title wider than 240 pixels drops from scale 2 to 1. Scale 1 is the floor, so a title too
    // long even for that is not shortened.
    while (scale > 1 && BitmapFont::TextWidth(title, scale) > size - 16)
        --scale;
    const int width = BitmapFont::TextWidth(title, scale);
    // Centres the text on pixel row 240. The band covers the lowest 0.26 of the canvas's 2 units,
    // about 33 of 256 pixels, so its middle is near that row as well.
    BitmapFont::Draw(image, (size - width) / 2, size - 16 - BitmapFont::GlyphHeight * scale / 2, title, scale,
                     Color32{250, 248, 240, 255});
    return image;
}

}  // namespace

std::vector<AlbumCover> AlbumCoverPainter::Paint() {
    const std::vector<Design> designs = {
        {1, "Tide Lantern", {18, 24, 70, 255}, {40, 90, 150, 255}, {255, 190, 90, 255}, Lantern},
        {2, "Coral Steps", {255, 170, 140, 255}, {250, 110, 110, 255}, {230, 80, 90, 255}, CoralSteps},
        {3, "Campfire Waltz", {40, 20, 60, 255}, {120, 50, 60, 255}, {255, 140, 50, 255}, Campfire},
        {4, "Kite over Reef", {120, 200, 240, 255}, {200, 240, 250, 255}, {220, 60, 90, 255}, Kite},
        {5, "Moss and Mallet", {60, 110, 70, 255}, {150, 190, 120, 255}, {90, 160, 70, 255}, Moss},
        {6, "First Light Harbor", {250, 200, 160, 255}, {120, 110, 170, 255}, {255, 150, 90, 255}, Harbor},
    };
    std::vector<AlbumCover> covers;
    for (const Design& design : designs) {
        char name[64];
        // Pads the id to two digits: 1 becomes AlbumAtlas01.jpg.
        std::snprintf(name, sizeof name, "Art/AlbumAtlas/AlbumAtlas%02d.jpg", design.id);
        covers.push_back({name, PaintCover(design)});
    }
    // The default, in grey, for a song whose cover is missing.
    covers.push_back(
        {"Art/AlbumAtlas/AlbumAtlasDef.jpg",
         PaintCover({0, "", {150, 152, 160, 255}, {96, 98, 108, 255}, {200, 202, 210, 255}, Notes})});
    return covers;
}

}  // namespace artgen
