/*
 * Reads back what the camera drew, crops it to the viewport, blurs it and keeps the result as a
 * sprite. The last capture's texture is offered for reuse, so a steady size can keep the same
 * texture and sprite.
 */
#include "engine/render/BlurSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/Blur.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

Image Crop(const Image& source, const Rect& area) {
    int x = std::max(0, static_cast<int>(std::floor(area.x)));
    int y = std::max(0, static_cast<int>(std::floor(area.y)));
    int width = std::min(source.Width() - x, static_cast<int>(std::lround(area.width)));
    int height = std::min(source.Height() - y, static_cast<int>(std::lround(area.height)));
    if (x == 0 && y == 0 && width == source.Width() && height == source.Height())
        return source;
    Image out(std::max(0, width), std::max(0, height));
    out.Blit(source, -x, -y);
    return out;
}

}  // namespace

void BlurSource::AfterCameraRendered(RenderDevice& device, const Rect& deviceViewport) {
    double now = Time::UnscaledTime();
    // The first capture ignores the rate, so a rate of 0 still gets one copy. The small tolerance
    // accepts a frame that misses the interval only by rounding.
    bool due = captures_ == 0 || refreshRequested_ ||
               (refreshRate_ > 0 && now - lastCapture_ >= 1.0 / refreshRate_ - 1e-6);
    if (!due)
        return;
    Image frame = Crop(device.ReadPixels(), deviceViewport);
    // Failures here and below return before the bookkeeping, so the capture stays due and the next
    // draw tries again.
    if (frame.Empty())
        return;
    BlurSettings settings = Blur::ForStrength(strength_);
    std::shared_ptr<Texture> texture = Blur::ToTexture(device, frame, settings, texture_);
    if (!texture)
        return;
    if (texture != texture_ || !sprite_) {
        texture_ = texture;
        sprite_ = Sprite::FromTexture(texture_, 100.0f, "Blur");
    }
    lastCapture_ = now;
    refreshRequested_ = false;
    ++captures_;
}

}  // namespace engine
