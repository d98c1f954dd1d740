#pragma once

#include <string_view>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace artgen {

// A tiny 5x7 pixel font: capital letters (small ones are drawn as capitals), digits and a few marks.
// Unknown characters draw as a hollow box.
class BitmapFont {
public:
    static constexpr int GlyphWidth = 5;
    static constexpr int GlyphHeight = 7;
    static constexpr int Advance = 6;  // glyph plus one column of space

    // Width in pixels of `text` at `scale` (each font pixel a scale x scale square).
    static int TextWidth(std::string_view text, int scale);
    // Draws with the top-left corner of the first glyph at (x, y), clipped to the image.
    static void Draw(engine::Image& image, int x, int y, std::string_view text, int scale,
                     engine::Color32 color);
};

}  // namespace artgen
