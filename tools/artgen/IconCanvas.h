#pragma once

#include <functional>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace artgen {

// A point of an icon's square: x and y from -1 to 1, y up.
struct IconPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A part of an icon's square, in its -1 to 1 units.
struct IconBounds {
    float left = -1.0f;
    float bottom = -1.0f;
    float right = 1.0f;
    float top = 1.0f;
};

// The colour moved `share` percent of the way towards white, or towards black (alpha kept).
engine::Color32 Lighter(engine::Color32 color, int share);
engine::Color32 Darker(engine::Color32 color, int share);

// Draws anti-aliased shapes into one square cell of an image, each over what is already there.
class IconCanvas {
public:
    using Region = std::function<bool(IconPoint)>;
    using Paint = std::function<engine::Color32(IconPoint)>;

    IconCanvas(engine::Image& image, int x, int y, int size);

    // Covers the region (4 x 4 samples a pixel) with the paint, taken at the pixel's centre.
    void Fill(const Region& region, const Paint& paint);
    void Fill(const Region& region, engine::Color32 color);
    // The same, looking for the region only within `bounds` (faster for small shapes on big cells).
    void Fill(const Region& region, const Paint& paint, IconBounds bounds);

    static Region Circle(IconPoint centre, float radius);
    // An ellipse turned by `degrees` anticlockwise.
    static Region Ellipse(IconPoint centre, float radiusX, float radiusY, float degrees = 0.0f);
    static Region Polygon(std::vector<IconPoint> points);
    // The polygon and a band of `width` around its edges.
    static Region Grown(std::vector<IconPoint> points, float width);
    static Region Minus(Region region, Region cut);
    static Region Both(Region a, Region b);
    // Moved by an offset.
    static Region Shifted(Region region, IconPoint offset);

    // From `a` at `from` to `b` at `to`, constant across that direction.
    static Paint Linear(IconPoint from, engine::Color32 a, IconPoint to, engine::Color32 b);
    // From `inner` at the centre to `outer` at `radius` and beyond.
    static Paint Radial(IconPoint centre, float radius, engine::Color32 inner, engine::Color32 outer);

    // A four-pointed sparkle: its tips `radius` from the centre, its waist `waist` wide.
    static std::vector<IconPoint> Star(IconPoint centre, float radius, float waist);

private:
    engine::Image& image_;
    int x_;
    int y_;
    int size_;
};

}  // namespace artgen
