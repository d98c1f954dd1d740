/*
 * Scales a rectangle of one image into a box of another and blends it over what is there. Place
 * passes the whole source on to PlacePart, which takes a grid of samples in each target pixel,
 * maps each sample back into the source and reads it through Sample and Texel. The samples are
 * summed in premultiplied colour and turned back into a plain colour and a coverage just before
 * the blend.
 */
#include "tools/artgen/PictureComposer.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/CanvasMath.h"

namespace artgen {
namespace {

struct Premultiplied {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// Coordinates outside the image repeat its edge pixels, so Sample may ask for neighbours at -1 or
// Width(). The image needs at least one pixel, or the clamp range is invalid.
Premultiplied Texel(const engine::Image& image, int x, int y) {
    const engine::Color32 c =
        image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
    const float a = static_cast<float>(c.a) / 255.0f;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Bilinear, in premultiplied colour so clear edges do not darken.
Premultiplied Sample(const engine::Image& image, float u, float v) {
    // Pixel centres lie at half coordinates: u = 0.5 gives fx = 0 and reads pixel 0 alone, while u
    // = 1.0 mixes pixels 0 and 1 equally.
    const float fx = u - 0.5f, fy = v - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Premultiplied out;
    const Premultiplied corners[4] = {Texel(image, x0, y0), Texel(image, x0 + 1, y0),
                                      Texel(image, x0, y0 + 1), Texel(image, x0 + 1, y0 + 1)};
    const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int i = 0; i < 4; ++i) {
        out.r += corners[i].r * weights[i];
        out.g += corners[i].g * weights[i];
        out.b += corners[i].b * weights[i];
        out.a += corners[i].a * weights[i];
    }
    return out;
}

}  // namespace

void PictureComposer::Place(engine::Image& target, const engine::Image& source, float x, float y, float width,
                            float height, float opacity) {
    PlacePart(target, source, 0.0f, 0.0f, static_cast<float>(source.Width()),
              static_cast<float>(source.Height()), x, y, width, height, opacity);
}

void PictureComposer::PlacePart(engine::Image& target, const engine::Image& source, float sx, float sy,
                                float sw, float sh, float x, float y, float width, float height,
                                float opacity) {
    // These checks also keep Texel's clamp range valid and the divisions below away from zero.
    if (source.Empty() || width <= 0.0f || height <= 0.0f)
        return;
    // Source pixels per target pixel: 256 pixels shrunk into 64 give a step of 4, hence 4 x 4
    // samples. Enlarging gives a step below 1 and a single sample.
    const float stepX = sw / width, stepY = sh / height;
    // Enough samples a pixel to cover the source pixels it stands for.
    const int samples = std::clamp(static_cast<int>(std::ceil(std::max(stepX, stepY))), 1, 6);
    // Rounding outwards keeps partly covered pixels, and the limits keep At and Set inside the
    // target. A box wholly outside leaves the loops empty.
    const int left = std::max(0, static_cast<int>(std::floor(x)));
    const int top = std::max(0, static_cast<int>(std::floor(y)));
    const int right = std::min(target.Width(), static_cast<int>(std::ceil(x + width)));
    const int bottom = std::min(target.Height(), static_cast<int>(std::ceil(y + height)));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            Premultiplied sum;
            int inside = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const float tx = static_cast<float>(px) + (static_cast<float>(i) + 0.5f) / samples;
                    const float ty = static_cast<float>(py) + (static_cast<float>(j) + 0.5f) / samples;
                    if (tx < x || tx >= x + width || ty < y || ty >= y + height)
                        continue;
                    const Premultiplied s = Sample(source, sx + (tx - x) * stepX, sy + (ty - y) * stepY);
                    sum.r += s.r;
                    sum.g += s.g;
                    sum.b += s.b;
                    sum.a += s.a;
                    ++inside;
                }
            }
            // Also guards the division by sum.a in channel.
            if (inside == 0 || sum.a <= 0.0f)
                continue;
            // Divides by all samples, not just those inside, so box edges fade: 2 of 4 opaque
            // samples inside give an alpha of 0.5.
            const float total = static_cast<float>(samples * samples);
            const float alpha = sum.a / total;
            auto channel = [&](float value) {
                return static_cast<uint8_t>(std::lround(std::clamp(value / sum.a, 0.0f, 255.0f)));
            };
            // Alpha is 255 here because the source's own alpha is already part of the weight given
            // to Over.
            const engine::Color32 colour{channel(sum.r), channel(sum.g), channel(sum.b), 255};
            target.Set(px, py,
                       canvas::Over(target.At(px, py), colour, std::clamp(alpha * opacity, 0.0f, 1.0f)));
        }
    }
}

}  // namespace artgen
