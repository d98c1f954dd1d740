/*
 * Stands in for a drawing device by applying size checks and tracking the current target and clip,
 * while pixel data passed in is only measured, not kept. The current target decides the reported
 * output size, which in turn sizes the image that ReadPixels returns.
 */
#include "engine/render/NullRenderDevice.h"

namespace engine {

namespace {

class NullTexture final : public Texture {
public:
    NullTexture(int width, int height, TextureFilter filter, bool target)
        : Texture(width, height, filter, target) {}
};

}  // namespace

PixelSize NullRenderDevice::OutputSize() const {
    if (currentTarget_ != nullptr)
        return {currentTarget_->Width(), currentTarget_->Height()};
    return outputSize_;
}

std::shared_ptr<Texture> NullRenderDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                                         TextureFilter filter) {
    // Widening to size_t before multiplying keeps the four-bytes-a-pixel count from overflowing
    // int. Extra bytes are accepted.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return nullptr;
    return std::make_shared<NullTexture>(width, height, filter, false);
}

bool NullRenderDevice::UpdateTexture(Texture& texture, std::span<const uint8_t> rgba) {
    return rgba.size() >= static_cast<size_t>(texture.Width()) * texture.Height() * 4;
}

std::shared_ptr<Texture> NullRenderDevice::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    return std::make_shared<NullTexture>(width, height, TextureFilter::Linear, true);
}

bool NullRenderDevice::SetRenderTarget(Texture* target) {
    // A refused target leaves the current target and clip as they were; null goes back to the
    // device's own output.
    if (target != nullptr && !target->IsRenderTarget())
        return false;
    currentTarget_ = target;
    clip_.reset();
    return true;
}

Image NullRenderDevice::ReadPixels() {
    PixelSize size = OutputSize();
    return Image(size.width, size.height);
}

}  // namespace engine
