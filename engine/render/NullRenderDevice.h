#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

// A device that draws nothing: textures keep their size only, draws are counted in Stats().
// For headless runs that need sprites and layouts but no pixels.
class NullRenderDevice final : public RenderDevice {
public:
    explicit NullRenderDevice(PixelSize outputSize = {1280, 720}) : outputSize_(outputSize) {}

    PixelSize OutputSize() const override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                           TextureFilter filter = TextureFilter::Linear) override;
    using RenderDevice::CreateTexture;
    bool UpdateTexture(Texture& texture, std::span<const uint8_t> rgba) override;
    void SetTextureFilter(Texture& texture, TextureFilter filter) override { SetFilterOf(texture, filter); }
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height) override;
    bool SetRenderTarget(Texture* target) override;
    void Clear(Color) override { CountClear(); }
    void SetClipRect(std::optional<Rect> clip) override { clip_ = clip; }
    std::optional<Rect> ClipRect() const override { return clip_; }
    Image ReadPixels() override;
    void Present() override {}

protected:
    void DrawTrianglesImpl(const Texture*, std::span<const Vertex>, std::span<const int>) override {}

private:
    PixelSize outputSize_;
    Texture* currentTarget_ = nullptr;
    std::optional<Rect> clip_;
};

}  // namespace engine
