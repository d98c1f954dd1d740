/*
 * Blurs an image cheaply by averaging it down, then running a sliding box average over rows and
 * columns. Apply chains Downscale with repeated BoxBlur passes on the small copy, and ToTexture
 * uploads the result, into the caller's old texture if that fits. BoxBlur works in place; the
 * others leave their source unchanged.
 */
#include "engine/render/Blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

Image Blur::Downscale(const Image& source, int factor) {
    factor = std::max(1, factor);
    // Sizes round down, so 10 pixels at factor 4 give 2 and the last two are not read. A side
    // shorter than the factor still gives 1 pixel, averaged from the pixels there are.
    int width = std::max(1, source.Width() / factor);
    int height = std::max(1, source.Height() / factor);
    Image out(width, height);
    if (source.Empty())
        return out;
    auto in = source.Bytes();
    auto dst = out.MutableBytes();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<uint32_t, 4> sum{};
            int count = 0;
            for (int sy = y * factor; sy < std::min(source.Height(), (y + 1) * factor); ++sy) {
                for (int sx = x * factor; sx < std::min(source.Width(), (x + 1) * factor); ++sx) {
                    size_t i = (static_cast<size_t>(sy) * source.Width() + sx) * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += in[i + c];
                    ++count;
                }
            }
            size_t o = (static_cast<size_t>(y) * width + x) * 4;
            for (int c = 0; c < 4; ++c)
                dst[o + c] = static_cast<uint8_t>(sum[c] / std::max(1, count));
        }
    }
    return out;
}

namespace {

// One box pass along a line of `count` pixels spaced `stride` bytes apart, edges clamped.
void BlurLine(uint8_t* data, int count, size_t stride, int radius, std::vector<uint8_t>& scratch) {
    // The line is overwritten as it goes, so the sums read from this untouched copy.
    scratch.resize(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            scratch[i * 4 + c] = data[i * stride + c];
    int window = radius * 2 + 1;
    // The sum covers the window around pixel i, with the end pixels repeated outside the line.
    // Each step adds one pixel and drops one, whatever the radius. Radius 1 over 0, 90, 30 sums to
    // 90, 120, 150 and gives 30, 40, 50.
    std::array<int, 4> sum{};
    for (int k = -radius; k <= radius; ++k) {
        int i = std::clamp(k, 0, count - 1);
        for (int c = 0; c < 4; ++c)
            sum[c] += scratch[i * 4 + c];
    }
    for (int i = 0; i < count; ++i) {
        // Adding half the window rounds to the nearest value.
        for (int c = 0; c < 4; ++c)
            data[i * stride + c] = static_cast<uint8_t>((sum[c] + window / 2) / window);
        int leaving = std::clamp(i - radius, 0, count - 1);
        int entering = std::clamp(i + radius + 1, 0, count - 1);
        for (int c = 0; c < 4; ++c)
            sum[c] += scratch[entering * 4 + c] - scratch[leaving * 4 + c];
    }
}

}  // namespace

void Blur::BoxBlur(Image& image, int radius) {
    if (radius <= 0 || image.Empty())
        return;
    std::vector<uint8_t> scratch;
    uint8_t* data = image.MutableBytes().data();
    size_t pitch = static_cast<size_t>(image.Pitch());
    // A pass along rows and one along columns together average a square, for far less work than
    // summing it per pixel.
    for (int y = 0; y < image.Height(); ++y)
        BlurLine(data + y * pitch, image.Width(), 4, radius, scratch);
    for (int x = 0; x < image.Width(); ++x)
        BlurLine(data + x * 4, image.Height(), pitch, radius, scratch);
}

Image Blur::Apply(const Image& source, const BlurSettings& settings) {
    Image out = Downscale(source, settings.downscale);
    for (int i = 0; i < settings.iterations; ++i)
        BoxBlur(out, settings.radius);
    return out;
}

BlurSettings Blur::ForStrength(float strength) {
    if (strength <= 0.0f)
        return {1, 0, 0};
    // Up to strength 20: radius grows to 4 on a quarter-size copy.
    int radius = std::clamp(static_cast<int>(std::ceil(strength / 5.0f)), 1, 8);
    // Strength 12 gives ceil(2.4) = 3; above 35 the radius stays at 8.
    return {4, radius, 2};
}

std::shared_ptr<Texture> Blur::ToTexture(RenderDevice& device, const Image& source,
                                         const BlurSettings& settings, std::shared_ptr<Texture> reuse) {
    Image blurred = Apply(source, settings);
    // The upload comes last in the test because it writes to the texture; if it fails, a new
    // texture is made.
    if (reuse && reuse->Width() == blurred.Width() && reuse->Height() == blurred.Height() &&
        !reuse->IsRenderTarget() && device.UpdateTexture(*reuse, blurred.Bytes())) {
        return reuse;
    }
    return device.CreateTexture(blurred, TextureFilter::Linear);
}

}  // namespace engine
