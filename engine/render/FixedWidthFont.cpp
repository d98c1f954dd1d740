/*
 * Computes metrics and boxes from the pixel size alone, so text measures the same on each run;
 * character and bold do not change the metrics.
 */
#include "engine/render/FixedWidthFont.h"

#include <cmath>

namespace engine {

GlyphMetrics FixedWidthFont::Metrics(char32_t, int pixelSize, bool) {
    return {std::round(pixelSize * 0.6f), true};
}

LineMetrics FixedWidthFont::Line(int pixelSize) {
    float ascent = std::round(pixelSize * 0.8f);
    float descent = std::round(pixelSize * 0.2f);
    return {ascent, descent, std::round(pixelSize * 1.2f)};
}

std::optional<GlyphBitmap> FixedWidthFont::Render(char32_t character, int pixelSize, bool bold) {
    // Blanks draw nothing yet still advance.
    if (character == U' ' || character == U'\t' || character == 0x3000)
        return std::nullopt;
    int advance = static_cast<int>(Metrics(character, pixelSize, bold).advance);
    // At size 20 the advance is 12, so the box is 10 wide with one pixel free on each side, and 14
    // high, standing on the baseline.
    int width = std::max(1, advance - 2);
    int height = std::max(1, static_cast<int>(std::round(pixelSize * 0.7f)));
    GlyphBitmap bitmap{Image(width, height, Color32{255, 255, 255, 255}), 1, height};
    return bitmap;
}

}  // namespace engine
