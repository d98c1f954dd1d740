#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Where drawing goes: textures, coloured and textured triangles, clipping, render targets and read-back.
// All coordinates are device pixels with the origin at the top-left and y down.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of what is drawn to now (the current render target, or the output).
    virtual PixelSize OutputSize() const = 0;

    // RGBA bytes, rows from the top; nullptr when the device cannot make it.
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                                   TextureFilter filter = TextureFilter::Linear) = 0;
    std::shared_ptr<Texture> CreateTexture(const Image& image, TextureFilter filter = TextureFilter::Linear);
    // PNG or JPEG bytes / file; nullptr (and a log line) when they do not decode.
    std::shared_ptr<Texture> LoadTexture(std::span<const uint8_t> encoded,
                                         TextureFilter filter = TextureFilter::Linear);
    std::shared_ptr<Texture> LoadTextureFile(const std::string& path,
                                             TextureFilter filter = TextureFilter::Linear);
    // Replaces all pixels of a texture made by this device (same size).
    virtual bool UpdateTexture(Texture& texture, std::span<const uint8_t> rgba) = 0;
    virtual void SetTextureFilter(Texture& texture, TextureFilter filter) = 0;

    // A texture that can be drawn into with SetRenderTarget.
    virtual std::shared_ptr<Texture> CreateRenderTarget(int width, int height) = 0;
    // nullptr draws to the output again.
    virtual bool SetRenderTarget(Texture* target) = 0;

    virtual void Clear(Color color) = 0;
    // Draws indexed triangles; texture may be null for plain coloured triangles. Alpha-blended.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // Clipping for later draws; nullopt removes it.
    virtual void SetClipRect(std::optional<Rect> clip) = 0;
    virtual std::optional<Rect> ClipRect() const = 0;

    // The pixels of the current render target (or output).
    virtual Image ReadPixels() = 0;
    virtual void Present() = 0;

    // Ends when the device is destroyed (caches keyed by device check it).
    LifetimeRef DeviceLifetime() const { return deviceLifetime_.Ref(); }

    const RenderStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

protected:
    virtual void DrawTrianglesImpl(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) = 0;
    void CountClear() { ++stats_.clears; }
    static void SetFilterOf(Texture& texture, TextureFilter filter) { texture.SetFilterValue(filter); }

private:
    RenderStats stats_;
    Lifetime deviceLifetime_;
};

}  // namespace engine
