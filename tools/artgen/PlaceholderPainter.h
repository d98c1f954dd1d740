#pragma once

#include <string>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace artgen {

enum class Shape { Circle, Diamond, Square, Triangle, Ring };

// What one placeholder picture shows: a coloured field with a lighter shape in the middle, a dark
// border and its label.
struct Placeholder {
    std::string label;
    int width = 128;
    int height = 128;
    engine::Color32 color{90, 120, 200, 255};
    Shape shape = Shape::Square;
};

class PlaceholderPainter {
public:
    static engine::Image Paint(const Placeholder& placeholder);
    // Draws the placeholder into `image` with its top-left corner at (x, y).
    static void PaintInto(engine::Image& image, int x, int y, const Placeholder& placeholder);
    // A stable colour for a name (same name, same colour).
    static engine::Color32 ColorFor(const std::string& name);
};

}  // namespace artgen
