/*
 * Creates a font's cache on first request; entries are keyed by address and not removed here.
 */
#include "engine/ui/GlyphCacheSet.h"

namespace engine::ui {

GlyphCache& GlyphCacheSet::For(Font& font) {
    auto& cache = caches_[&font];
    if (!cache) cache = std::make_unique<GlyphCache>(device_, font);
    return *cache;
}

void GlyphCacheSet::FlushAll() {
    for (auto& [font, cache] : caches_) cache->Flush();
}

}  // namespace engine::ui
