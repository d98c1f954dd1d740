/*
 * Keeps one process-wide state, created on first use, with the default font and a list of glyph
 * caches found by device and font address.
 */
#include "engine/render/FontLibrary.h"

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {

namespace {

struct CacheEntry {
    RenderDevice* device;
    // Tells whether the device still exists, since its address alone cannot.
    LifetimeRef deviceAlive;
    Font* font;
    std::unique_ptr<GlyphCache> cache;
};

struct LibraryState {
    std::unique_ptr<Font> defaultFont;
    std::vector<CacheEntry> caches;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

}  // namespace

Font& FontLibrary::Default() {
    LibraryState& state = State();
    if (!state.defaultFont)
        state.defaultFont = TrueTypeFont::LoadDefault();
    return *state.defaultFont;
}

void FontLibrary::SetDefault(std::unique_ptr<Font> font) {
    LibraryState& state = State();
    // The caches go first because they refer to the font being replaced. Passing null makes the
    // next Default load again.
    state.caches.clear();
    state.defaultFont = std::move(font);
}

GlyphCache& FontLibrary::Glyphs(RenderDevice& device) {
    return Glyphs(device, Default());
}

GlyphCache& FontLibrary::Glyphs(RenderDevice& device, Font& font) {
    LibraryState& state = State();
    // Entries of dead devices go before the search, so a new device at a reused address cannot
    // match an old cache.
    std::erase_if(state.caches, [](const CacheEntry& entry) { return !entry.deviceAlive.Alive(); });
    for (CacheEntry& entry : state.caches) {
        if (entry.device == &device && entry.font == &font)
            return *entry.cache;
    }
    state.caches.push_back(
        {&device, device.DeviceLifetime(), &font, std::make_unique<GlyphCache>(device, font)});
    // The cache sits behind a unique_ptr, so this reference survives growth of the vector.
    return *state.caches.back().cache;
}

void FontLibrary::Reset() {
    LibraryState& state = State();
    state.caches.clear();
    state.defaultFont.reset();
}

}  // namespace engine
