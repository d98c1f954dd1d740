/*
 * Implements the RenderDevice operations on an SDL renderer, either one the caller keeps or a
 * software renderer over a surface owned here. On other renderers a triangle list goes to SDL
 * whole. On a software renderer it is split into plain rectangles, drawn as copies or fills, and
 * runs of triangles, cut to the surroundings of the target when textured. The current target and
 * the clip are remembered because measuring, clearing and reading back depend on them. Textures
 * hold a reference to the device's lifetime, so they may outlive it.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/TriangleClip.h"

namespace engine {

// SubmitGeometry hands the vertex colours to SDL where they lie in memory, so a Color32 must have
// the size of an SDL_Color, with its channels in the order r, g, b, a.
static_assert(sizeof(Color32) == sizeof(SDL_Color));
static_assert(offsetof(Vertex, position) == 0);

namespace {

// Owns one SDL texture. SDL frees a renderer's textures together with the renderer, so the handle
// is destroyed here only while the device is alive; after that it is left to the renderer.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height, TextureFilter filter, bool target,
               LifetimeRef owner)
        : Texture(width, height, filter, target), texture_(texture), owner_(std::move(owner)) {}
    ~SdlTexture() override {
        if (owner_.Alive())
            SDL_DestroyTexture(texture_);
    }
    SDL_Texture* Handle() const { return texture_; }

private:
    SDL_Texture* texture_;
    LifetimeRef owner_;
};

SDL_ScaleMode ScaleModeOf(TextureFilter filter) {
    return filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// The cast is unchecked, so a texture must come from an SdlRenderDevice. Null stays null, which
// SDL reads as untextured drawing or, for a render target, as the default target.
SDL_Texture* HandleOf(const Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr;
}

// Six indices a, b, c, a, c, d over an axis-aligned rectangle with one colour.
bool DrawQuadAsRectCandidate(std::span<const Vertex> vertices, std::span<const int> six) {
    // Both triangles must share the diagonal from a to c: 0, 1, 2, 0, 2, 3 passes, while 0, 1, 2,
    // 2, 3, 0 covers the same area but stays geometry.
    if (six[3] != six[0] || six[4] != six[2])
        return false;
    // The corners are read straight from the span below, and again in DrawQuadAsRect, so a bad
    // index has to end the attempt here.
    for (int index : six) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            return false;
    }
    const Vertex& a = vertices[six[0]];
    const Vertex& b = vertices[six[1]];
    const Vertex& c = vertices[six[2]];
    const Vertex& d = vertices[six[5]];
    // A copy or a fill takes a single colour, so a gradient needs triangles.
    if (!(a.color == b.color && a.color == c.color && a.color == d.color))
        return false;
    // The comparison is exact, so a slightly rotated quad fails. Going up or down first, (0,0),
    // (0,10), (20,10), (20,0) passes here; going sideways first, (0,0), (20,0), (20,10), (0,10)
    // passes the next test.
    bool verticalFirst = a.position.x == b.position.x && b.position.y == c.position.y &&
                         c.position.x == d.position.x && d.position.y == a.position.y;
    bool horizontalFirst = a.position.y == b.position.y && b.position.x == c.position.x &&
                           c.position.y == d.position.y && d.position.x == a.position.x;
    if (!verticalFirst && !horizontalFirst)
        return false;
    // The texture coordinates follow the same corners.
    bool uvVerticalFirst = a.uv.x == b.uv.x && b.uv.y == c.uv.y && c.uv.x == d.uv.x && d.uv.y == a.uv.y;
    bool uvHorizontalFirst = a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
    // The coordinates must turn the same way as the corners. A picture lying on its side in the
    // texture fails, since a plain copy cannot rotate it.
    return verticalFirst ? uvVerticalFirst : uvHorizontalFirst;
}

}  // namespace

// Untextured fills take the renderer's draw blend mode, so it is set to blending here and Clear
// puts it back after its own use. If SDL gives no renderer info, the device counts as not
// software.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : renderer_(renderer), surface_(ownedSurface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForRenderer(SDL_Renderer* renderer) {
    if (renderer == nullptr)
        return nullptr;
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("Off-screen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        // No device owns the surface yet, so it is freed by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

SdlRenderDevice::~SdlRenderDevice() {
    // The lifetime ends first, so that textures still held elsewhere leave their handles alone
    // once the renderer is gone.
    lifetime_.End();
    // Only an off-screen device has a surface, and only then is the renderer its own. The renderer
    // draws into the surface, so it goes first.
    if (surface_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

PixelSize SdlRenderDevice::OutputSize() const {
    // While a texture is the target its size counts, which also steers the clipping in
    // DrawGeometry and the picture size in ReadPixels. The target is a plain pointer, so it must
    // live until another one is set.
    if (currentTarget_ != nullptr)
        return {currentTarget_->Width(), currentTarget_->Height()};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                                        TextureFilter filter) {
    // The rows must be tightly packed at four bytes a pixel; extra bytes are ignored. The cast
    // makes the product a size_t, as 30000 x 30000 x 4 would overflow an int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error(std::string("Texture creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, ScaleModeOf(filter));
    return std::make_shared<SdlTexture>(texture, width, height, filter, false, lifetime_.Ref());
}

bool SdlRenderDevice::UpdateTexture(Texture& texture, std::span<const uint8_t> rgba) {
    // The whole picture is replaced, so the data must cover the texture's full size.
    if (rgba.size() < static_cast<size_t>(texture.Width()) * texture.Height() * 4)
        return false;
    return SDL_UpdateTexture(HandleOf(&texture), nullptr, rgba.data(), texture.Width() * 4) == 0;
}

void SdlRenderDevice::SetTextureFilter(Texture& texture, TextureFilter filter) {
    SDL_SetTextureScaleMode(HandleOf(&texture), ScaleModeOf(filter));
    SetFilterOf(texture, filter);
}

// The new target's pixels are not set here, so clear it before relying on them. A size SDL refuses
// gives nullptr.
std::shared_ptr<Texture> SdlRenderDevice::CreateRenderTarget(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::Error(std::string("Render target creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(texture, width, height, TextureFilter::Linear, true, lifetime_.Ref());
}

bool SdlRenderDevice::SetRenderTarget(Texture* target) {
    // A refused target leaves the current target and the clip as they were.
    if (target != nullptr && !target->IsRenderTarget())
        return false;
    if (SDL_SetRenderTarget(renderer_, HandleOf(target)) != 0)
        return false;
    currentTarget_ = target;
    // A clip is in pixels of the target it was set for, so it ends with the change. Callers set
    // their clip after the target, not before.
    SetClipRect(std::nullopt);
    return true;
}

void SdlRenderDevice::Clear(Color color) {
    Color32 c = Color32::FromColor(color);
    // Without blending the colour replaces the pixels, alpha included; a transparent clear would
    // otherwise change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Clear respects no clip rect in SDL, so fill the clip when there is one.
    if (clip_) {
        SDL_RenderFillRect(renderer_, nullptr);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    CountClear();
}

void SdlRenderDevice::SetClipRect(std::optional<Rect> clip) {
    // The clip is kept as given, so ClipRect returns the unrounded values.
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The position is rounded down and the size to the nearest pixel, each by itself: x 10.6 with
    // width 20.4 becomes 10 and 20.
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               static_cast<int>(std::lround(clip->width)), static_cast<int>(std::lround(clip->height))};
    // A clip that rounds to no area, such as a width of 0.4, must let nothing through, so it
    // becomes an empty rect outside the target.
    if (r.w <= 0 || r.h <= 0)
        r = SDL_Rect{-1, -1, 0, 0};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The software path walks the indices and keeps the drawing order: triangles waiting since
// runStart are drawn before the next rectangle. With 15 indices, a lone triangle and then a
// rectangle, 0 to 2 go as geometry, 3 to 8 as a copy, and the walk goes on at 9.
void SdlRenderDevice::DrawTrianglesImpl(const Texture* texture, std::span<const Vertex> vertices,
                                        std::span<const int> indices) {
    if (!software_) {
        DrawGeometry(texture, vertices, indices);
        return;
    }
    // Runs of triangles go as geometry; quads that are plain rectangles go as copies.
    size_t runStart = 0;
    size_t i = 0;
    while (i + 6 <= indices.size()) {
        if (DrawQuadAsRectCandidate(vertices, indices.subspan(i, 6))) {
            if (runStart < i)
                DrawGeometry(texture, vertices, indices.subspan(runStart, i - runStart));
            // A rectangle that cannot be copied, for instance a mirrored one, is still drawn as
            // two triangles.
            if (!DrawQuadAsRect(texture, vertices, indices.subspan(i, 6))) {
                DrawGeometry(texture, vertices, indices.subspan(i, 6));
            }
            i += 6;
            runStart = i;
        } else {
            // Moves on by one triangle, not two, so a rectangle after an odd number of triangles
            // is found.
            i += 3;
        }
    }
    // Takes the last run, including a rest of fewer than six indices.
    if (runStart < indices.size())
        DrawGeometry(texture, vertices, indices.subspan(runStart));
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    if (software_ && texture != nullptr) {
        // The software renderer samples textured triangles that reach far off the target out of
        // bounds; give it only the part inside (with a margin that keeps edges exact).
        const PixelSize size = OutputSize();
        constexpr float margin = 64.0f;
        const float left = -margin, top = -margin;
        const float right = static_cast<float>(size.width) + margin;
        const float bottom = static_cast<float>(size.height) + margin;
        // For an 800 x 600 target the bounds are -64 to 864 and -64 to 664. Geometry within them
        // skips the cost of clipping, and geometry wholly outside submits nothing.
        if (AnyOutside(vertices, indices, left, top, right, bottom)) {
            const ClippedTriangles inside = ClipTriangles(vertices, indices, left, top, right, bottom);
            if (!inside.indices.empty())
                SubmitGeometry(texture, inside.vertices, inside.indices);
            return;
        }
    }
    SubmitGeometry(texture, vertices, indices);
}

void SdlRenderDevice::SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
    const Vertex* first = vertices.data();
    // Positions, colours and texture coordinates are interleaved in Vertex, so the three pointers
    // share one stride. A failure is logged and the frame goes on.
    int result = SDL_RenderGeometryRaw(renderer_, HandleOf(texture), &first->position.x, sizeof(Vertex),
                                       reinterpret_cast<const SDL_Color*>(&first->color), sizeof(Vertex),
                                       &first->uv.x, sizeof(Vertex), static_cast<int>(vertices.size()),
                                       indices.data(), static_cast<int>(indices.size()), sizeof(int));
    if (result != 0)
        Log::Warning(std::string("Triangle draw failed: ") + SDL_GetError());
}

// Reads only two opposite corners and one colour, so the six indices must have passed
// DrawQuadAsRectCandidate. False tells the caller to draw triangles instead.
bool SdlRenderDevice::DrawQuadAsRect(const Texture* texture, std::span<const Vertex> vertices,
                                     std::span<const int> six) {
    const Vertex& a = vertices[six[0]];
    const Vertex& c = vertices[six[2]];
    float left = std::min(a.position.x, c.position.x), right = std::max(a.position.x, c.position.x);
    float top = std::min(a.position.y, c.position.y), bottom = std::max(a.position.y, c.position.y);
    // a and c are opposite corners; texture coordinates must grow with x and y (no flips).
    float uLeft = a.position.x == left ? a.uv.x : c.uv.x;
    float uRight = a.position.x == left ? c.uv.x : a.uv.x;
    float vTop = a.position.y == top ? a.uv.y : c.uv.y;
    float vBottom = a.position.y == top ? c.uv.y : a.uv.y;
    SDL_FRect destination{left, top, right - left, bottom - top};
    Color32 color = a.color;
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        return SDL_RenderFillRectF(renderer_, &destination) == 0;
    }
    float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    float u0 = uLeft * width, v0 = vTop * height;
    float u1 = uRight * width, v1 = vBottom * height;
    // SDL takes the source of a copy in whole pixels. In a texture 64 wide, u 0.25 is pixel 16 and
    // fits, while 0.26 is 16.64 and would shift the picture. The tolerance absorbs the rounding
    // from dividing by the size and multiplying back.
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (u1 <= u0 || v1 <= v0 || !whole(u0) || !whole(v0) || !whole(u1) || !whole(v1))
        return false;
    SDL_Rect source{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                    static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    SDL_Texture* handle = HandleOf(texture);
    // The vertex colour becomes the texture's modulation. It stays with the SDL texture, so it is
    // set back to white after the copy, even a failed one.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    int result = SDL_RenderCopyF(renderer_, handle, &source, &destination);
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    return result == 0;
}

Image SdlRenderDevice::ReadPixels() {
    PixelSize size = OutputSize();
    Image image(size.width, size.height);
    if (image.Empty())
        return image;
    // The clip is lifted for reading and then restored from this copy, since SetClipRect
    // overwrites clip_.
    std::optional<Rect> clip = clip_;
    SetClipRect(std::nullopt);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(),
                         image.Pitch());
    SetClipRect(clip);
    return image;
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
