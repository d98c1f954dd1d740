#pragma once

#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Image.h"

// A picture painted from shapes: each shape is a signed distance (pixels, negative inside) filled
// with a colour or a gradient, its edge smoothed over one pixel. Coordinates are pixels from the
// top-left corner, y down. Colours blend over what is painted already.
class ArtCanvas {
public:
    using Distance = std::function<float(engine::Vector2)>;
    using Shade = std::function<engine::Color(engine::Vector2)>;

    // The pixels a shape may touch: [x0, x1) x [y0, y1).
    struct Bounds {
        float x0 = 0.0f;
        float y0 = 0.0f;
        float x1 = 0.0f;
        float y1 = 0.0f;
    };

    ArtCanvas(int width, int height, engine::Color fill = engine::Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Distance& distance, Bounds bounds, const Shade& shade);
    void Fill(const Distance& distance, Bounds bounds, engine::Color color);
    // A band `width` wide along the shape's edge.
    void Stroke(const Distance& distance, Bounds bounds, float width, engine::Color color);

    // Shapes, each filled and then, when `outlineWidth` is above 0, outlined.
    void Circle(engine::Vector2 centre, float radius, const Shade& shade, engine::Color outline = {},
                float outlineWidth = 0.0f);
    void Ellipse(engine::Vector2 centre, engine::Vector2 radii, const Shade& shade,
                 engine::Color outline = {}, float outlineWidth = 0.0f);
    void RoundRect(engine::Vector2 topLeft, engine::Vector2 size, float radius, const Shade& shade,
                   engine::Color outline = {}, float outlineWidth = 0.0f);
    void Polygon(const std::vector<engine::Vector2>& points, const Shade& shade, engine::Color outline = {},
                 float outlineWidth = 0.0f);
    void Line(engine::Vector2 a, engine::Vector2 b, float width, engine::Color color);

    void Blend(int x, int y, engine::Color color, float coverage);
    engine::Color At(int x, int y) const;

    engine::Image ToImage() const;

    // Distances of the basic shapes.
    static float CircleDistance(engine::Vector2 p, engine::Vector2 centre, float radius);
    static float EllipseDistance(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 radii);
    static float RoundRectDistance(engine::Vector2 p, engine::Vector2 topLeft, engine::Vector2 size,
                                   float radius);
    static float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    static float PolygonDistance(engine::Vector2 p, const std::vector<engine::Vector2>& points);

    // Shades.
    static Shade Solid(engine::Color color);
    static Shade Linear(engine::Vector2 from, engine::Vector2 to, engine::Color start, engine::Color end);
    static Shade Radial(engine::Vector2 centre, float radius, engine::Color inner, engine::Color outer);

private:
    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
};

// Smooth pseudo-random values for natural outlines and textures: the same seed and point always give
// the same value, in [-1, 1].
class ArtNoise {
public:
    static float Value(float x, float y, unsigned seed);
    // Octaves of Value, each twice as fine and half as strong.
    static float Fractal(float x, float y, unsigned seed, int octaves);
    // A hash of an integer point in [0, 1).
    static float Hash(int x, int y, unsigned seed);
};

// Colour helpers.
engine::Color Shaded(engine::Color color, float factor);
engine::Color Mixed(engine::Color a, engine::Color b, float t);
