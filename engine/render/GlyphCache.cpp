/*
 * Renders each glyph once, packs it in rows into a CPU copy of a page and remembers where it went.
 * Get changes only that copy; Flush sends it to the texture.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

uint64_t Key(char32_t character, int pixelSize, bool bold) {
    // The character fills the high half, the size starts at bit 1 and bold is bit 0: 'A' at 16
    // bold is 65 << 32 | 33.
    return static_cast<uint64_t>(character) << 32 | static_cast<uint64_t>(pixelSize) << 1 | (bold ? 1u : 0u);
}

}  // namespace

GlyphCache::GlyphCache(RenderDevice& device, Font& font, int pageSize)
    : device_(device), font_(font), pageSize_(std::max(64, pageSize)) {}

GlyphCache::~GlyphCache() = default;

GlyphCache::Page& GlyphCache::NewPage() {
    Page page;
    // White with zero alpha, so linear filtering at a glyph's edge fades only the alpha and does
    // not darken the colour.
    page.pixels = Image(pageSize_, pageSize_, Color32{255, 255, 255, 0});
    page.texture = device_.CreateTexture(page.pixels, TextureFilter::Linear);
    pages_.push_back(std::move(page));
    return pages_.back();
}

CachedGlyph GlyphCache::Insert(const Image& bitmap, int left, int top) {
    int width = bitmap.Width(), height = bitmap.Height();
    // One free pixel is needed on each side; a larger glyph gets a null texture.
    if (width + 2 > pageSize_ || height + 2 > pageSize_)
        return {};
    if (pages_.empty())
        NewPage();
    Page* page = &pages_.back();
    // Starts a new row below the tallest glyph of this one. Only the last page is tried.
    if (page->cursorX + width + 1 > pageSize_) {
        page->cursorX = 1;
        page->cursorY += page->rowHeight + 1;
        page->rowHeight = 0;
    }
    if (page->cursorY + height + 1 > pageSize_)
        page = &NewPage();
    int x = page->cursorX, y = page->cursorY;
    page->pixels.Blit(bitmap, x, y);
    page->cursorX += width + 1;
    page->rowHeight = std::max(page->rowHeight, height);
    page->dirty = true;
    float size = static_cast<float>(pageSize_);
    CachedGlyph glyph;
    glyph.texture = page->texture.get();
    // A 10 by 14 glyph placed first in a 512 page has uv (1/512, 1/512, 10/512, 14/512).
    glyph.uv = {x / size, y / size, width / size, height / size};
    glyph.quad = {static_cast<float>(left), static_cast<float>(top - height), static_cast<float>(width),
                  static_cast<float>(height)};
    return glyph;
}

const CachedGlyph& GlyphCache::Get(char32_t character, int pixelSize, bool bold) {
    uint64_t key = Key(character, pixelSize, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;
    CachedGlyph glyph;
    if (auto bitmap = font_.Render(character, pixelSize, bold))
        glyph = Insert(bitmap->image, bitmap->left, bitmap->top);
    // Glyphs without a bitmap are stored too, so they are not rendered again. References to map
    // elements survive rehashing.
    return glyphs_.emplace(key, glyph).first->second;
}

void GlyphCache::Flush() {
    for (Page& page : pages_) {
        if (!page.dirty || !page.texture)
            continue;
        device_.UpdateTexture(*page.texture, page.pixels.Bytes());
        page.dirty = false;
    }
}

}  // namespace engine
