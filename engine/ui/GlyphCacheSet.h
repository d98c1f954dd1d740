#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/GlyphCache.h"

namespace engine {
class Font;
class RenderDevice;
}  // namespace engine

namespace engine::ui {

// One glyph cache per font for one render device, made on first use.
class GlyphCacheSet {
public:
    explicit GlyphCacheSet(RenderDevice& device) : device_(device) {}

    GlyphCache& For(Font& font);
    // Uploads the glyphs rendered since the last flush.
    void FlushAll();
    RenderDevice& Device() { return device_; }

private:
    RenderDevice& device_;
    std::unordered_map<const Font*, std::unique_ptr<GlyphCache>> caches_;
};

}  // namespace engine::ui
