#pragma once

#include <string>

#include "engine/render/Font.h"

namespace engine {

// A deterministic stand-in font: every glyph advances 0.6 x the pixel size and draws a solid box.
// Used headless and when no font file exists.
class FixedWidthFont final : public Font {
public:
    GlyphMetrics Metrics(char32_t character, int pixelSize, bool bold) override;
    LineMetrics Line(int pixelSize) override;
    std::optional<GlyphBitmap> Render(char32_t character, int pixelSize, bool bold) override;
    const std::string& Name() const override { return name_; }

private:
    std::string name_ = "FixedWidth";
};

}  // namespace engine
