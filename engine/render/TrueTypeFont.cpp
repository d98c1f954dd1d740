/*
 * Turns characters into metrics and bitmaps with SDL2_ttf, from a font file kept in memory. Load
 * reads the bytes and opens a trial face; Metrics, Line and Render then get their faces from Face,
 * which keeps each opened face until the destructor. Open faces read from fileBytes_, so that
 * buffer must not change or move while one exists. Metrics and Line remember their answers,
 * failures included, while Render draws afresh on each call.
 */
#include "engine/render/TrueTypeFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/render/FixedWidthFont.h"

namespace engine {

namespace {

// TTF_Init counts its calls, so it is skipped once the library is running.
bool EnsureTtf() {
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font library init failed: ") + TTF_GetError());
        return false;
    }
    return true;
}

// The style takes the lowest bit and the size the bits above: 16 regular is 32, 16 bold is 33.
uint32_t FaceKey(int pixelSize, bool bold) {
    return static_cast<uint32_t>(pixelSize) << 1 | (bold ? 1u : 0u);
}

// The character fills the upper 32 bits and the face key the lower 32, so two different requests
// never share a key.
uint64_t GlyphKey(char32_t character, int pixelSize, bool bold) {
    return static_cast<uint64_t>(character) << 32 | FaceKey(pixelSize, bold);
}

}  // namespace

std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const std::string& path, int faceIndex) {
    if (!EnsureTtf())
        return nullptr;
    // Opening at the end lets tellg return the file size; the seek back to 0 must come before the
    // read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        Log::Error("Font file not found: " + path);
        return nullptr;
    }
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont());
    std::streamsize size = file.tellg();
    file.seekg(0);
    // A failed tellg gives -1, which would become a huge size in the cast to size_t.
    font->fileBytes_.resize(static_cast<size_t>(std::max<std::streamsize>(size, 0)));
    file.read(reinterpret_cast<char*>(font->fileBytes_.data()), size);
    font->faceIndex_ = faceIndex;
    font->name_ = std::filesystem::path(path).filename().string();
    // Opening a face is the test that the bytes are a font. It needs fileBytes_ and faceIndex_ set
    // first, and the face stays cached for later 16-pixel text.
    if (font->Face(16, false) == nullptr) {
        Log::Error("Not a usable font: " + path);
        return nullptr;
    }
    return font;
}

std::vector<std::string> TrueTypeFont::DefaultFontPaths() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
}

std::unique_ptr<Font> TrueTypeFont::LoadDefault() {
    for (const std::string& path : DefaultFontPaths()) {
        // With an error_code, a path that cannot be examined counts as absent instead of throwing.
        // A file that exists but fails to load also moves on to the next path.
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            continue;
        if (auto font = Load(path))
            return font;
    }
    Log::Error("No font found: install fonts-wqy-microhei or fonts-dejavu-core; text uses boxes");
    return std::make_unique<FixedWidthFont>();
}

// The body runs before the members are destroyed, so the faces close while the bytes they read
// still exist.
TrueTypeFont::~TrueTypeFont() {
    for (auto& [key, face] : faces_)
        TTF_CloseFont(face);
}

TTF_Font* TrueTypeFont::Face(int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 0 and 1 share one face.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    uint32_t key = FaceKey(pixelSize, bold);
    auto it = faces_.find(key);
    if (it != faces_.end())
        return it->second;
    // The stream points into fileBytes_ without copying it. The 1 in the next call hands the
    // stream to SDL_ttf, which frees it with the face or when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes_.data(), static_cast<int>(fileBytes_.size()));
    TTF_Font* face = TTF_OpenFontIndexRW(stream, 1, pixelSize, faceIndex_);
    if (face == nullptr)
        return nullptr;
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    if (bold)
        TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    faces_.emplace(key, face);
    return face;
}

GlyphMetrics TrueTypeFont::Metrics(char32_t character, int pixelSize, bool bold) {
    uint64_t key = GlyphKey(character, pixelSize, bold);
    auto it = metrics_.find(key);
    if (it != metrics_.end())
        return it->second;
    GlyphMetrics metrics;
    TTF_Font* face = Face(pixelSize, bold);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (face != nullptr && TTF_GlyphMetrics32(face, character, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        metrics.advance = static_cast<float>(advance);
        // A font can report metrics for a character it lacks, those of its fallback glyph, so
        // presence is asked separately.
        metrics.provided = TTF_GlyphIsProvided32(face, character) != 0;
    } else {
        metrics.provided = false;
    }
    metrics_.emplace(key, metrics);
    return metrics;
}

LineMetrics TrueTypeFont::Line(int pixelSize) {
    auto it = lines_.find(pixelSize);
    if (it != lines_.end())
        return it->second;
    LineMetrics line;
    // The regular face is used for bold text too, so both styles share one line height. Without a
    // face the default LineMetrics are stored.
    if (TTF_Font* face = Face(pixelSize, false)) {
        line.ascent = static_cast<float>(TTF_FontAscent(face));
        // SDL_ttf gives the descent as a negative number below the baseline; here it is kept
        // positive, so -4 becomes 4.
        line.descent = static_cast<float>(-TTF_FontDescent(face));
        line.lineHeight = static_cast<float>(TTF_FontLineSkip(face));
    }
    lines_.emplace(pixelSize, line);
    return line;
}

std::optional<GlyphBitmap> TrueTypeFont::Render(char32_t character, int pixelSize, bool bold) {
    TTF_Font* face = Face(pixelSize, bold);
    if (face == nullptr)
        return std::nullopt;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        return std::nullopt;
    // RGBA32 means the bytes R, G, B, A in memory on any platform, which is why the alpha is read
    // at x * 4 + 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr)
        return std::nullopt;

    // The surface spans the font height with its top on the ascent line; trim it to the ink.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond four bytes per pixel.
        const uint8_t* row = pixels + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // No pixel had any alpha, as with a space. The caller gets the same empty result as for a
    // failed render.
    if (maxX < 0) {
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    // The pen sits right of any ink that reaches left of it.
    int glyphMinX = 0, unused = 0;
    TTF_GlyphMetrics32(face, character, &glyphMinX, &unused, &unused, &unused, &unused);
    int penX = glyphMinX < 0 ? -glyphMinX : 0;
    // The offsets run from the pen and the baseline to the ink's left and top. With glyphMinX = -2
    // and ink from column 0, penX is 2 and the left offset -2; with an ascent of 20 and ink from
    // row 5, the top is 15 above the baseline.
    GlyphBitmap bitmap{Image(maxX - minX + 1, maxY - minY + 1), minX - penX, TTF_FontAscent(face) - minY};
    for (int y = minY; y <= maxY; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * rgba->pitch;
        for (int x = minX; x <= maxX; ++x) {
            bitmap.image.Set(x - minX, y - minY, Color32{255, 255, 255, row[x * 4 + 3]});
        }
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
