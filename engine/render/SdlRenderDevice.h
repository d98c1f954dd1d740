#pragma once

#include <memory>
#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// RenderDevice over an SDL_Renderer: either a window's renderer (not owned) or an off-screen
// software renderer drawing into its own surface (no video subsystem needed).
class SdlRenderDevice final : public RenderDevice {
public:
    // Draws through a renderer the caller owns and keeps alive longer than this device.
    static std::unique_ptr<SdlRenderDevice> ForRenderer(SDL_Renderer* renderer);
    // Draws into a width x height RGBA surface; nullptr when SDL cannot make it.
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
    ~SdlRenderDevice() override;

    PixelSize OutputSize() const override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                           TextureFilter filter = TextureFilter::Linear) override;
    using RenderDevice::CreateTexture;
    bool UpdateTexture(Texture& texture, std::span<const uint8_t> rgba) override;
    void SetTextureFilter(Texture& texture, TextureFilter filter) override;
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height) override;
    bool SetRenderTarget(Texture* target) override;
    void Clear(Color color) override;
    void SetClipRect(std::optional<Rect> clip) override;
    std::optional<Rect> ClipRect() const override { return clip_; }
    Image ReadPixels() override;
    void Present() override;

    SDL_Renderer* Renderer() const { return renderer_; }

protected:
    void DrawTrianglesImpl(const Texture* texture, std::span<const Vertex> vertices,
                           std::span<const int> indices) override;

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    // The software renderer copies axis-aligned quads much faster than it fills triangles.
    bool DrawQuadAsRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> six);
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned with the renderer when off-screen
    Texture* currentTarget_ = nullptr;
    std::optional<Rect> clip_;
    bool software_ = false;
    Lifetime lifetime_;  // textures skip their release once the renderer is gone
};

}  // namespace engine
