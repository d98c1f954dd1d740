#pragma once

#include <memory>

namespace engine {

class Font;
class GlyphCache;
class RenderDevice;

// The shared default font and one glyph cache per device and font, so labels do not each load
// the font file or render glyphs again.
class FontLibrary {
public:
    // Loads TrueTypeFont::LoadDefault on first use.
    static Font& Default();
    // Replaces the default (tests use a FixedWidthFont for exact metrics). Drops the caches.
    static void SetDefault(std::unique_ptr<Font> font);
    static GlyphCache& Glyphs(RenderDevice& device);
    static GlyphCache& Glyphs(RenderDevice& device, Font& font);
    // Forgets the default font and every cache.
    static void Reset();
};

}  // namespace engine
