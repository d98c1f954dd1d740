#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class Font;
class RenderDevice;

// A rendered glyph in a texture page. `quad` is relative to the pen on the baseline, y up.
struct CachedGlyph {
    const Texture* texture = nullptr;  // null for glyphs that draw nothing
    Rect uv;
    Rect quad;
};

// Glyph bitmaps of one font packed into texture pages of one device, rendered on first use.
class GlyphCache {
public:
    GlyphCache(RenderDevice& device, Font& font, int pageSize = 512);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const CachedGlyph& Get(char32_t character, int pixelSize, bool bold);
    // Uploads pages that changed since the last flush; call before drawing what uses them.
    void Flush();

    Font& GetFont() { return font_; }
    RenderDevice& Device() { return device_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        Image pixels;
        std::shared_ptr<Texture> texture;
        int cursorX = 1;
        int cursorY = 1;
        int rowHeight = 0;
        bool dirty = false;
    };
    CachedGlyph Insert(const Image& bitmap, int left, int top);
    Page& NewPage();

    RenderDevice& device_;
    Font& font_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, CachedGlyph> glyphs_;
};

}  // namespace engine
