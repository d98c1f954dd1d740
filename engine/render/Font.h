#pragma once

#include <optional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

// Size of one glyph in pixels at a pixel size; y up from the baseline.
struct GlyphMetrics {
    float advance = 0.0f;
    bool provided = true;  // false when the font has no glyph for the character
};

struct LineMetrics {
    float ascent = 0.0f;      // above the baseline
    float descent = 0.0f;     // below the baseline, positive
    float lineHeight = 0.0f;  // baseline to baseline
};

// A glyph's coverage: white pixels whose alpha is the coverage, placed with its top-left corner at
// (left, top) from the pen position on the baseline (top measured upward).
struct GlyphBitmap {
    Image image;
    int left = 0;
    int top = 0;

    // The rectangle the bitmap covers with the pen at `pen` (y up).
    Rect PlacedAt(Vector2 pen) const {
        const float width = static_cast<float>(image.Width());
        const float height = static_cast<float>(image.Height());
        return {pen.x + static_cast<float>(left), pen.y + static_cast<float>(top) - height, width, height};
    }
};

// Glyph metrics and bitmaps at any pixel size, optionally bold.
class Font {
public:
    virtual ~Font() = default;
    virtual GlyphMetrics Metrics(char32_t character, int pixelSize, bool bold) = 0;
    virtual LineMetrics Line(int pixelSize) = 0;
    // Empty for characters that draw nothing (spaces).
    virtual std::optional<GlyphBitmap> Render(char32_t character, int pixelSize, bool bold) = 0;
    virtual const std::string& Name() const = 0;
};

}  // namespace engine
