#pragma once

#include <functional>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace artgen {

// A point of a picture in pixels: x to the right, y down, from the top-left corner.
struct PanelPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A shape of a picture: its signed distance in pixels (negative inside) and the box it lies in.
struct PanelShape {
    std::function<float(PanelPoint)> distance;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// Draws anti-aliased shapes of any size into a whole picture (4 x 4 samples a pixel), each over what
// is already there. Made for wide panels and frames, where a square icon cell would waste its area.
class PanelCanvas {
public:
    using Paint = std::function<engine::Color32(PanelPoint)>;

    explicit PanelCanvas(engine::Image& image);

    void Fill(const PanelShape& shape, const Paint& paint);
    void Fill(const PanelShape& shape, engine::Color32 color);
    // A soft glow of `color` around the shape, fading to nothing `spread` pixels away from it.
    void Glow(const PanelShape& shape, float spread, engine::Color32 color);

    static PanelShape Box(float left, float top, float right, float bottom, float radius = 0.0f);
    static PanelShape Circle(PanelPoint centre, float radius);
    static PanelShape Polygon(std::vector<PanelPoint> points);
    // A band of `width` along the line through the points (closed back to the first when `closed`).
    static PanelShape Line(std::vector<PanelPoint> points, float width, bool closed = false);
    // The shape's outline band, `width` wide, inside its edge.
    static PanelShape Outline(const PanelShape& shape, float width);
    // Grown (or, for a negative amount, shrunk) by `amount` pixels.
    static PanelShape Grown(const PanelShape& shape, float amount);
    static PanelShape Minus(const PanelShape& shape, const PanelShape& cut);
    static PanelShape Either(const PanelShape& a, const PanelShape& b);
    static PanelShape Both(const PanelShape& a, const PanelShape& b);
    static PanelShape Shifted(const PanelShape& shape, PanelPoint offset);

    // From `a` at `from` to `b` at `to`, constant across that direction.
    static Paint Linear(PanelPoint from, engine::Color32 a, PanelPoint to, engine::Color32 b);
    // Through the stops (positions 0 to 1 along `from` → `to`).
    static Paint Stops(PanelPoint from, PanelPoint to, std::vector<std::pair<float, engine::Color32>> stops);
    // From `inner` at the centre to `outer` at `radius` and beyond.
    static Paint Radial(PanelPoint centre, float radius, engine::Color32 inner, engine::Color32 outer);

    // A star of `points` tips `outer` from the centre with its waist `inner` from it, the first tip up.
    static std::vector<PanelPoint> Star(PanelPoint centre, int points, float outer, float inner,
                                        float turnDegrees = 0.0f);

    static engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t);
    static engine::Color32 WithAlpha(engine::Color32 color, int alpha);

private:
    engine::Image& image_;
};

}  // namespace artgen
