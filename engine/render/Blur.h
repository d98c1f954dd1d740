#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace engine {

class RenderDevice;
class Texture;

struct BlurSettings {
    int downscale = 4;   // the copy is this many times smaller on each side
    int radius = 2;      // box radius in pixels of the down-scaled copy
    int iterations = 2;  // box passes (three approach a Gaussian)
};

// A cheap blur: a down-scaled copy of an image, box-blurred a few times. Draw it stretched back to
// full size with linear filtering.
class Blur {
public:
    static Image Apply(const Image& source, const BlurSettings& settings);
    // Settings for a strength from 0 (none) up; 20 is the strong background look.
    static BlurSettings ForStrength(float strength);
    // Blurs `source` into `reuse` when it has the blurred size, else into a new texture.
    static std::shared_ptr<Texture> ToTexture(RenderDevice& device, const Image& source,
                                              const BlurSettings& settings,
                                              std::shared_ptr<Texture> reuse = nullptr);
    static Image Downscale(const Image& source, int factor);
    static void BoxBlur(Image& image, int radius);
};

}  // namespace engine
