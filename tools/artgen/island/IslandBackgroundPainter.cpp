/*
 * Paints the map picture of an island from a plan of ellipses, paths, a palette and a seed. PlanOf
 * picks the plan; Paint then samples the distance to the coast on a coarse grid, colours the
 * pixels through GroundAt, fades the border into the sea and sets trees, rocks and the lighthouse
 * on top. Distances are in map units and negative on land. Noise and scatter depend on the plan's
 * seed alone, shifted by a different number for most layers, so an id gives the same picture on
 * every run.
 */
#include "tools/artgen/island/IslandBackgroundPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/island/ArtCanvas.h"

namespace {

using engine::Color;
using engine::Vector2;

// An ellipse in map units, with y pointing up.
struct Blob {
    Vector2 centre;
    Vector2 radii;
};

// The tables below fill these fields by position and they share one type, so swapping two fields
// here would swap colours without a compile error.
struct Palette {
    Color deepSea;
    Color shallowSea;
    Color lagoon;
    Color foam;
    Color wetSand;
    Color sand;
    Color grassA;
    Color grassB;
    Color hill;
    Color path;
    Color coast;
    Color treeDark;
    Color treeLight;
    Color rock;
};

// Positions are in map units around the middle of the picture. The lists may be empty, in which
// case that feature is missing. The lighthouse position counts only when its flag is set.
struct IslandPlan {
    unsigned seed = 1;
    std::vector<Blob> land;
    std::vector<Blob> hills;
    std::vector<Blob> lakes;
    std::vector<Blob> woods;
    std::vector<std::pair<Vector2, Vector2>> paths;
    Palette palette;
    bool lighthouse = false;
    Vector2 lighthousePos;
    bool volcano = false;
};

constexpr Palette Tropical{{0.05f, 0.20f, 0.42f}, {0.10f, 0.45f, 0.66f}, {0.30f, 0.78f, 0.80f},
                           {0.93f, 0.98f, 1.00f}, {0.78f, 0.68f, 0.48f}, {0.95f, 0.87f, 0.62f},
                           {0.42f, 0.70f, 0.30f}, {0.30f, 0.58f, 0.24f}, {0.55f, 0.52f, 0.40f},
                           {0.84f, 0.74f, 0.52f}, {0.30f, 0.24f, 0.14f}, {0.12f, 0.38f, 0.16f},
                           {0.36f, 0.64f, 0.26f}, {0.60f, 0.60f, 0.62f}};
constexpr Palette Autumn{{0.06f, 0.18f, 0.36f}, {0.12f, 0.40f, 0.58f}, {0.32f, 0.66f, 0.70f},
                         {0.92f, 0.96f, 1.00f}, {0.70f, 0.60f, 0.44f}, {0.90f, 0.80f, 0.58f},
                         {0.72f, 0.62f, 0.28f}, {0.62f, 0.46f, 0.20f}, {0.50f, 0.42f, 0.32f},
                         {0.80f, 0.68f, 0.48f}, {0.30f, 0.20f, 0.12f}, {0.58f, 0.26f, 0.10f},
                         {0.88f, 0.56f, 0.18f}, {0.58f, 0.56f, 0.54f}};
constexpr Palette Snowy{{0.08f, 0.18f, 0.34f}, {0.18f, 0.38f, 0.56f}, {0.46f, 0.68f, 0.78f},
                        {0.96f, 0.99f, 1.00f}, {0.62f, 0.64f, 0.66f}, {0.80f, 0.82f, 0.84f},
                        {0.90f, 0.93f, 0.97f}, {0.80f, 0.86f, 0.92f}, {0.66f, 0.70f, 0.78f},
                        {0.70f, 0.72f, 0.76f}, {0.34f, 0.38f, 0.46f}, {0.12f, 0.30f, 0.26f},
                        {0.24f, 0.46f, 0.40f}, {0.52f, 0.54f, 0.60f}};
constexpr Palette Volcanic{{0.04f, 0.12f, 0.26f}, {0.10f, 0.30f, 0.46f}, {0.24f, 0.56f, 0.62f},
                           {0.90f, 0.94f, 0.98f}, {0.30f, 0.28f, 0.28f}, {0.44f, 0.40f, 0.38f},
                           {0.36f, 0.52f, 0.26f}, {0.28f, 0.40f, 0.22f}, {0.32f, 0.28f, 0.28f},
                           {0.50f, 0.44f, 0.40f}, {0.14f, 0.10f, 0.10f}, {0.10f, 0.28f, 0.14f},
                           {0.28f, 0.50f, 0.24f}, {0.36f, 0.34f, 0.36f}};
constexpr Palette Lagoon{{0.03f, 0.24f, 0.46f}, {0.08f, 0.52f, 0.72f}, {0.36f, 0.86f, 0.84f},
                         {0.95f, 0.99f, 1.00f}, {0.82f, 0.74f, 0.54f}, {0.98f, 0.92f, 0.70f},
                         {0.48f, 0.76f, 0.34f}, {0.34f, 0.64f, 0.28f}, {0.58f, 0.56f, 0.42f},
                         {0.88f, 0.80f, 0.58f}, {0.34f, 0.28f, 0.16f}, {0.14f, 0.44f, 0.20f},
                         {0.44f, 0.72f, 0.30f}, {0.64f, 0.64f, 0.64f}};

// An eased step from 0 at edge0 to 1 at edge1, flat at both ends; the edges must differ.
// Smooth(0.42, 0.58, 0.5) is 0.5.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A union of two distances that rounds their meeting.
float SmoothUnion(float a, float b, float k) {
    // When the distances differ by k or more, h is 0 or 1 and the result is the plain minimum.
    // When they are equal it drops by k / 4, so with k = 1.2 two lobes that touch gain 0.3 units
    // of land at the join.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

float BlobsDistance(const std::vector<Blob>& blobs, Vector2 p) {
    // The huge start value loses to the first blob entirely, and an empty list stays far away from
    // everything. Because this rounding depends on the order of merging, reordering a blob list
    // moves the coast slightly.
    float d = 1e9f;
    for (const Blob& blob : blobs)
        d = SmoothUnion(d, ArtCanvas::EllipseDistance(p, blob.centre, blob.radii), 1.2f);
    return d;
}

// The sample island: one landmass around the five areas of layout 0, the lake of "Misty lake",
// the hills of "Stone hills", the palm grove and the old lighthouse.
IslandPlan SamplePlan() {
    IslandPlan plan;
    plan.seed = 11;
    plan.land = {{{0.0f, 0.0f}, {6.2f, 4.4f}},  {{7.4f, 0.8f}, {4.2f, 3.4f}},
                 {{7.2f, -5.0f}, {4.4f, 3.6f}}, {{-6.0f, -4.8f}, {4.6f, 3.8f}},
                 {{-6.2f, 4.2f}, {4.0f, 3.6f}}, {{-1.0f, -3.6f}, {4.0f, 2.6f}},
                 {{-2.4f, 3.0f}, {3.6f, 2.6f}}, {{3.2f, -3.0f}, {3.2f, 2.2f}}};
    plan.hills = {{{7.6f, -5.4f}, {3.2f, 2.4f}}, {{-1.2f, 4.6f}, {1.6f, 1.0f}}};
    plan.lakes = {{{-6.8f, -6.0f}, {1.7f, 1.0f}}};
    plan.woods = {{{3.8f, 2.6f}, {1.8f, 1.2f}},   {{9.6f, 3.2f}, {1.2f, 0.9f}},
                  {{-9.2f, -1.4f}, {1.0f, 2.0f}}, {{1.4f, -5.4f}, {1.8f, 0.9f}},
                  {{-3.2f, -6.4f}, {1.3f, 0.8f}}, {{-3.0f, 6.0f}, {1.6f, 0.7f}}};
    // The roads share their end points, so they join into one network; moving an area means
    // changing each pair that names it.
    plan.paths = {{{0.0f, 0.0f}, {7.0f, 1.0f}},
                  {{7.0f, 1.0f}, {7.0f, -5.0f}},
                  {{0.0f, 0.0f}, {-6.0f, -5.0f}},
                  {{-6.0f, -5.0f}, {-6.0f, 4.0f}},
                  {{-6.0f, 4.0f}, {0.0f, 0.0f}}};
    plan.palette = Tropical;
    plan.lighthouse = true;
    plan.lighthousePos = {-9.3f, 6.0f};
    return plan;
}

// Another island from a seed: a ring of lobes around the middle, woods, hills and a lake on some.
IslandPlan GeneratedPlan(unsigned seed, const Palette& palette, bool volcano) {
    IslandPlan plan;
    plan.seed = seed;
    plan.palette = palette;
    plan.volcano = volcano;
    // Hash stays below 1, so there are six to eight lobes.
    const int lobes = 6 + static_cast<int>(ArtNoise::Hash(1, 2, seed) * 3.0f);
    plan.land.push_back({{0.0f, 0.0f}, {5.0f, 3.8f}});
    std::vector<Vector2> centres{{0.0f, 0.0f}};
    for (int i = 0; i < lobes; ++i) {
        // Lobes are spread evenly and pushed on by up to 0.6 of a step, so neighbours keep their
        // order and stay at least 0.4 of a step apart.
        const float angle = 6.2831853f * (static_cast<float>(i) + ArtNoise::Hash(i, 7, seed) * 0.6f) /
                            static_cast<float>(lobes);
        const float reach = 4.5f + ArtNoise::Hash(i, 3, seed) * 3.5f;
        // The ring is wider than it is high: a reach of 8 becomes 10 sideways and 6.8 upwards.
        const Vector2 centre{std::cos(angle) * reach * 1.25f, std::sin(angle) * reach * 0.85f};
        const Vector2 radii{2.4f + ArtNoise::Hash(i, 5, seed) * 2.2f,
                            2.0f + ArtNoise::Hash(i, 9, seed) * 1.8f};
        plan.land.push_back({centre, radii});
        centres.push_back(centre);
        // Under 0.3 the lobe gets a wood, from there to 0.5 a hill, and otherwise it stays open
        // meadow. Both are smaller than the lobe and pulled slightly inwards, which keeps them off
        // the beach.
        const float pick = ArtNoise::Hash(i, 11, seed);
        if (pick < 0.3f)
            plan.woods.push_back({centre * 0.9f, radii * 0.55f});
        else if (pick < 0.5f)
            plan.hills.push_back({centre * 0.95f, radii * 0.6f});
    }
    // A volcano takes the middle of the island, and such an island gets no lake. Index 1 is the
    // first lobe, since index 0 holds the middle; at least six lobes exist.
    if (volcano)
        plan.hills.push_back({{0.0f, 0.0f}, {3.4f, 2.6f}});
    else
        plan.lakes.push_back({centres[1] * 0.6f, {1.4f, 0.9f}});
    // Starting at 1 avoids a path from the middle to itself. The paths stop at 80 percent of the
    // way to the lobe's centre.
    for (size_t i = 1; i < centres.size(); ++i)
        plan.paths.push_back({centres[0], centres[i] * 0.8f});
    return plan;
}

IslandPlan PlanOf(int id) {
    switch (id) {
        case 1:
            return GeneratedPlan(23, Lagoon, false);
        case 2:
            return GeneratedPlan(37, Autumn, false);
        case 3:
            return GeneratedPlan(41, Snowy, false);
        case 4:
            return GeneratedPlan(59, Volcanic, true);
        // Id 0 and unknown ids both give the sample island.
        default:
            return SamplePlan();
    }
}

// Four octaves reach at most 0.94, so the noise moves the coast by up to about 0.84 units either
// way. The blobs give the rough form, the noise the bays and capes.
float LandDistance(const IslandPlan& plan, Vector2 w) {
    return BlobsDistance(plan.land, w) + ArtNoise::Fractal(w.x * 0.45f, w.y * 0.45f, plan.seed, 4) * 0.9f;
}

// The ground and water colour of one map point (without trees, rocks and buildings).
Color GroundAt(const IslandPlan& plan, Vector2 w, float land, float grain) {
    const Palette& c = plan.palette;
    if (land > 0.0f) {
        // Lagoon turns into shallow water over the first unit, then deep water takes over between
        // 0.9 and 3.9 units; at 2.4 it is half mixed in.
        Color water = Mixed(c.lagoon, c.shallowSea, Smooth(0.0f, 1.0f, land));
        water = Mixed(water, c.deepSea, std::clamp((land - 0.9f) / 3.0f, 0.0f, 1.0f));
        // The noise bends straight stripes into wave lines. Only the crests above 0.95 get foam,
        // and its strength falls from 0.09 at the shore to 0.018 far out.
        const float wave = std::sin((w.x * 1.7f + w.y * 0.6f) * 3.0f +
                                    ArtNoise::Fractal(w.x * 0.5f, w.y * 0.5f, plan.seed + 5, 2) * 5.0f);
        if (wave > 0.95f)
            water = Mixed(water, c.foam, 0.09f * (1.0f - std::clamp(land / 6.0f, 0.0f, 0.8f)));
        // The surf is full foam at the waterline and gone at 0.14 units. It follows the waves so
        // that it covers them.
        if (land < 0.14f)
            water = Mixed(water, c.foam, 1.0f - land / 0.14f);
        return water;
    }
    const float inland = -land;
    Color ground;
    const Color sand = Mixed(c.wetSand, c.sand, Smooth(0.0f, 0.2f, inland));
    const float meadow = ArtNoise::Fractal(w.x * 0.6f, w.y * 0.6f, plan.seed + 3, 3);
    const Color grass = Mixed(c.grassA, c.grassB, 0.5f + 0.8f * meadow);
    // Up to 0.42 units inland it is pure beach, and from 0.58 on pure meadow.
    ground = Mixed(sand, grass, Smooth(0.42f, 0.58f, inland));
    for (const Blob& hill : plan.hills) {
        // h is the depth inside the hill's outline, roughened by noise, and serves as its height:
        // zero at the foot, larger towards the middle.
        const float h = -ArtCanvas::EllipseDistance(w, hill.centre, hill.radii) +
                        ArtNoise::Fractal(w.x * 0.8f, w.y * 0.8f, plan.seed + 9, 3) * 0.5f;
        if (h > 0.0f) {
            ground = Mixed(ground, plan.volcano ? Mixed(c.hill, c.coast, Smooth(0.0f, 2.0f, h)) : c.hill,
                           Smooth(0.0f, 0.6f, h) * 0.85f);
            // Contour lines, as on a map.
            const float ring = std::fabs(std::fmod(h * 2.2f, 1.0f) - 0.5f);
            if (ring > 0.44f)
                ground = Shaded(ground, 0.82f);
            // The lava comes after the contour lines, so it glows without rings across it.
            if (plan.volcano && h > 2.1f)
                ground = Mixed({0.95f, 0.36f, 0.08f}, {1.0f, 0.86f, 0.30f}, Smooth(2.1f, 2.8f, h));
        }
    }
    for (const auto& [from, to] : plan.paths) {
        // The same noise shifts the edges of every path by up to 0.08 units, so they look trodden
        // rather than ruled.
        const float wobble = ArtNoise::Value(w.x * 1.5f, w.y * 1.5f, plan.seed + 13) * 0.08f;
        const float d = ArtCanvas::SegmentDistance(w, from, to) + wobble;
        // The middle of the path has the plain colour and the strip from 0.09 to 0.13 a darker
        // one. The inland test ends it before the beach.
        if (d < 0.13f && inland > 0.5f)
            ground = Mixed(ground, d < 0.09f ? c.path : Shaded(c.path, 0.8f), 0.9f);
    }
    // Lakes follow the paths, so water covers a path that crosses it. The water deepens over 0.8
    // units, and a wet shore of 0.14 surrounds it.
    for (const Blob& lake : plan.lakes) {
        const float d = ArtCanvas::EllipseDistance(w, lake.centre, lake.radii) +
                        ArtNoise::Fractal(w.x * 0.9f, w.y * 0.9f, plan.seed + 17, 3) * 0.35f;
        if (d < 0.0f)
            ground = Mixed(c.lagoon, c.shallowSea, Smooth(0.0f, 0.8f, -d));
        else if (d < 0.14f)
            ground = Mixed(ground, c.wetSand, 0.8f);
    }
    ground = Shaded(ground, 1.0f + grain * 0.05f);
    // The dark coastline is drawn last so that neither sand nor grain weakens it.
    if (inland < 0.04f)
        ground = Mixed(ground, c.coast, 0.55f);
    return ground;
}

// The shadow falls down and to the right and the highlights lie up and to the left, so the light
// comes from one side. at and radius are in pixels.
void PaintTree(ArtCanvas& canvas, Vector2 at, float radius, const Palette& c) {
    canvas.Ellipse(at + Vector2{radius * 0.35f, radius * 0.45f}, {radius, radius * 0.7f},
                   ArtCanvas::Solid({0.0f, 0.0f, 0.0f, 0.25f}));
    canvas.Circle(at, radius,
                  ArtCanvas::Radial(at - Vector2{radius * 0.35f, radius * 0.35f}, radius * 1.4f, c.treeLight,
                                    c.treeDark),
                  Shaded(c.treeDark, 0.6f), 1.6f);
    canvas.Circle(at - Vector2{radius * 0.3f, radius * 0.3f}, radius * 0.28f,
                  ArtCanvas::Solid(Mixed(c.treeLight, {1, 1, 1, 1}, 0.25f).WithAlpha(0.6f)));
}

// Seven corners between 0.75 and 1.1 times the size, pressed to 0.8 in height. The pixel column
// goes into the hash, so rocks in different columns get different outlines.
void PaintRock(ArtCanvas& canvas, Vector2 at, float size, unsigned seed, const Palette& c) {
    std::vector<Vector2> outline;
    for (int i = 0; i < 7; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 7.0f;
        const float r = size * (0.75f + 0.35f * ArtNoise::Hash(i, static_cast<int>(at.x), seed));
        outline.push_back(at + Vector2{std::cos(angle) * r, std::sin(angle) * r * 0.8f});
    }
    canvas.Polygon(outline,
                   ArtCanvas::Linear(at - Vector2{0.0f, size}, at + Vector2{0.0f, size}, Shaded(c.rock, 1.3f),
                                     Shaded(c.rock, 0.7f)),
                   Shaded(c.rock, 0.4f), 1.4f);
}

// base is the middle of the foot. The measures are in pixels, not map units, so the tower keeps
// its size if the map's scale changes.
void PaintLighthouse(ArtCanvas& canvas, Vector2 base) {
    const Color white{0.96f, 0.95f, 0.92f};
    const Color red{0.80f, 0.16f, 0.14f};
    const Color ink{0.20f, 0.14f, 0.12f};
    canvas.Ellipse(base + Vector2{6.0f, 2.0f}, {22.0f, 7.0f}, ArtCanvas::Solid({0, 0, 0, 0.3f}));
    const std::vector<Vector2> tower{base + Vector2{-11.0f, 0.0f}, base + Vector2{11.0f, 0.0f},
                                     base + Vector2{7.0f, -62.0f}, base + Vector2{-7.0f, -62.0f}};
    canvas.Polygon(
        tower, ArtCanvas::Linear(base + Vector2{-11, 0}, base + Vector2{11, 0}, white, Shaded(white, 0.75f)),
        ink, 1.6f);
    // The tower narrows by 4 pixels over its 62, or 0.065 per pixel, and the stripes use the same
    // slope. At height 16 the tower is about 10 wide to each side and the stripe 9, which leaves
    // the ink outline free.
    for (float y : {-16.0f, -40.0f})
        canvas.Polygon({base + Vector2{-10.0f + (-y) * 0.065f, y}, base + Vector2{10.0f - (-y) * 0.065f, y},
                        base + Vector2{9.2f - (-y - 10.0f) * 0.065f, y - 10.0f},
                        base + Vector2{-9.2f + (-y - 10.0f) * 0.065f, y - 10.0f}},
                       ArtCanvas::Solid(red));
    canvas.RoundRect(base + Vector2{-9.0f, -74.0f}, {18.0f, 12.0f}, 2.0f,
                     ArtCanvas::Solid({1.0f, 0.86f, 0.36f}), ink, 1.4f);
    canvas.Polygon(
        {base + Vector2{-11.0f, -74.0f}, base + Vector2{11.0f, -74.0f}, base + Vector2{0.0f, -86.0f}},
        ArtCanvas::Solid(red), ink, 1.4f);
    // The glow ends at alpha 0 on its rim, so no circle shows, and it comes last to shine over the
    // lamp and the roof.
    canvas.Circle(base + Vector2{0.0f, -68.0f}, 22.0f,
                  ArtCanvas::Radial(base + Vector2{0.0f, -68.0f}, 22.0f, {1.0f, 0.95f, 0.6f, 0.45f},
                                    {1, 0.95f, 0.6f, 0}));
}

}  // namespace

// The middle of the picture is the map's origin. Pixel rows grow downwards and map y upwards,
// hence the swapped subtraction.
Vector2 IslandBackgroundPainter::WorldOfPixel(Vector2 pixel) {
    const float unitPixels = PixelsPerUnit / Scale;
    return {(pixel.x - PixelWidth * 0.5f) / unitPixels, (PixelHeight * 0.5f - pixel.y) / unitPixels};
}

// The exact inverse of WorldOfPixel; both must change together, or trees and the lighthouse drift
// off the painted ground.
Vector2 IslandBackgroundPainter::PixelOfWorld(Vector2 world) {
    const float unitPixels = PixelsPerUnit / Scale;
    return {PixelWidth * 0.5f + world.x * unitPixels, PixelHeight * 0.5f - world.y * unitPixels};
}

// The same colour that Paint fades to at the border, so a surface filled with it continues the
// picture without a seam.
engine::Color IslandBackgroundPainter::OpenSea(int id) {
    return PlanOf(id).palette.deepSea;
}

engine::Image IslandBackgroundPainter::Paint(int id) {
    const IslandPlan plan = PlanOf(id);
    // The coastline on a coarse grid (it is smooth), read back between its points.
    constexpr int Step = 4;
    // Two extra points make sure the last pixels still have a neighbour to blend with: a width of
    // 1000 gives 252 points, reaching to pixel 1004. The noise is costly, and this asks for it at
    // about one pixel in sixteen.
    const int gridWidth = PixelWidth / Step + 2;
    const int gridHeight = PixelHeight / Step + 2;
    std::vector<float> grid(static_cast<size_t>(gridWidth) * static_cast<size_t>(gridHeight));
    for (int gy = 0; gy < gridHeight; ++gy) {
        for (int gx = 0; gx < gridWidth; ++gx) {
            const Vector2 w = WorldOfPixel({static_cast<float>(gx * Step), static_cast<float>(gy * Step)});
            grid[static_cast<size_t>(gy) * static_cast<size_t>(gridWidth) + static_cast<size_t>(gx)] =
                LandDistance(plan, w);
        }
    }
    // Blends the four grid points around a pixel position. At px = 6 the column is 1.5, so it
    // takes points 1 and 2 half and half.
    const auto landAt = [&](float px, float py) {
        const float fx = px / Step;
        const float fy = py / Step;
        // Stopping at the last point but one keeps x0 + 1 inside the grid.
        const int x0 = std::clamp(static_cast<int>(fx), 0, gridWidth - 2);
        const int y0 = std::clamp(static_cast<int>(fy), 0, gridHeight - 2);
        const float tx = fx - static_cast<float>(x0);
        const float ty = fy - static_cast<float>(y0);
        const auto g = [&](int x, int y) {
            return grid[static_cast<size_t>(y) * static_cast<size_t>(gridWidth) + static_cast<size_t>(x)];
        };
        const float top = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * tx;
        const float bottom = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * tx;
        return top + (bottom - top) * ty;
    };

    ArtCanvas canvas(PixelWidth, PixelHeight);
    for (int y = 0; y < PixelHeight; ++y) {
        for (int x = 0; x < PixelWidth; ++x) {
            const Vector2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vector2 w = WorldOfPixel(pixel);
            // The grain is taken in pixels, not map units, so its coarseness does not depend on
            // the scale.
            const float grain = ArtNoise::Value(pixel.x * 0.4f, pixel.y * 0.4f, plan.seed + 21);
            Color ground = GroundAt(plan, w, landAt(pixel.x, pixel.y), grain);
            // The last stretch to each edge fades into the open sea around the picture.
            const float edge = std::min({pixel.x, pixel.y, PixelWidth - pixel.x, PixelHeight - pixel.y});
            ground = Mixed(plan.palette.deepSea, ground, Smooth(0.0f, 90.0f, edge));
            canvas.Blend(x, y, ground, 1.0f);
        }
    }

    // Woods and rocks on a jittered grid, only on dry land away from paths and lakes.
    const float unitPixels = PixelsPerUnit / Scale;
    // The fixed ranges cover 16.8 units up and down and 25.2 to each side; a map reaching further
    // would stay bare there.
    for (int gy = -40; gy <= 40; ++gy) {
        for (int gx = -60; gx <= 60; ++gx) {
            // The jitter is at most 0.15 either way on a spacing of 0.42, so neighbours stay apart
            // by at least 0.12. Swapping the arguments and shifting the seed gives y a jitter of
            // its own.
            const Vector2 w{gx * 0.42f + (ArtNoise::Hash(gx, gy, plan.seed) - 0.5f) * 0.3f,
                            gy * 0.42f + (ArtNoise::Hash(gy, gx, plan.seed + 1) - 0.5f) * 0.3f};
            const Vector2 pixel = PixelOfWorld(w);
            if (pixel.x < 0 || pixel.y < 0 || pixel.x >= PixelWidth || pixel.y >= PixelHeight)
                continue;
            // 0.8 units inland is past the beach, which ends at 0.58, so nothing grows on sand.
            if (landAt(pixel.x, pixel.y) > -0.8f)
                continue;
            bool clear = true;
            for (const auto& [from, to] : plan.paths)
                clear = clear && ArtCanvas::SegmentDistance(w, from, to) > 0.35f;
            for (const Blob& lake : plan.lakes)
                clear = clear && ArtCanvas::EllipseDistance(w, lake.centre, lake.radii) > 0.4f;
            if (!clear)
                continue;
            bool inWood = false;
            for (const Blob& wood : plan.woods)
                inWood = inWood || ArtCanvas::EllipseDistance(w, wood.centre, wood.radii) < 0.0f;
            bool onHill = false;
            for (const Blob& hill : plan.hills)
                onHill = onHill || ArtCanvas::EllipseDistance(w, hill.centre, hill.radii) < -0.2f;
            // One number decides both whether something stands here and how large it is, so trees
            // in woods range from 0.2 to 0.285 units and rocks from 0.12 to 0.142. A wood wins
            // over a hill, and open land gets a tree at about one point in thirty.
            const float chance = ArtNoise::Hash(gx, gy, plan.seed + 2);
            if (inWood && chance < 0.85f)
                PaintTree(canvas, pixel, unitPixels * (0.2f + 0.1f * chance), plan.palette);
            else if (onHill && chance < 0.22f && !plan.volcano)
                PaintRock(canvas, pixel, unitPixels * (0.12f + 0.1f * chance), plan.seed, plan.palette);
            else if (!inWood && !onHill && chance < 0.035f)
                PaintTree(canvas, pixel, unitPixels * 0.2f, plan.palette);
        }
    }
    // The lighthouse follows the trees so that none covers it.
    if (plan.lighthouse)
        PaintLighthouse(canvas, PixelOfWorld(plan.lighthousePos));
    return canvas.ToImage();
}
