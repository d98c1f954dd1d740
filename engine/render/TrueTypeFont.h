#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A TrueType/OpenType font (also .ttc collections) through SDL2_ttf. The file is read once;
// one face is opened per pixel size and style on first use. Metrics are cached.
class TrueTypeFont final : public Font {
public:
    // Nullptr (with a log line) when the file cannot be read or is not a font.
    static std::unique_ptr<TrueTypeFont> Load(const std::string& path, int faceIndex = 0);
    // The CJK-capable system font, else a DejaVu font; when none exists, logs an error and returns
    // a FixedWidthFont so text still lays out.
    static std::unique_ptr<Font> LoadDefault();
    // The paths LoadDefault tries, in order.
    static std::vector<std::string> DefaultFontPaths();
    ~TrueTypeFont() override;

    GlyphMetrics Metrics(char32_t character, int pixelSize, bool bold) override;
    LineMetrics Line(int pixelSize) override;
    std::optional<GlyphBitmap> Render(char32_t character, int pixelSize, bool bold) override;
    const std::string& Name() const override { return name_; }

private:
    TrueTypeFont() = default;
    TTF_Font* Face(int pixelSize, bool bold);

    std::string name_;
    int faceIndex_ = 0;
    std::vector<uint8_t> fileBytes_;
    std::unordered_map<uint32_t, TTF_Font*> faces_;
    std::unordered_map<uint64_t, GlyphMetrics> metrics_;
    std::unordered_map<int, LineMetrics> lines_;
};

}  // namespace engine
