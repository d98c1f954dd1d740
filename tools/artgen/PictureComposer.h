#pragma once

#include "engine/render/Image.h"

namespace artgen {

// Pictures made of other drawn pictures: a source (or a part of it) scaled into a box of the target and
// laid over what is already there, averaged over each target pixel so a large source shrinks smoothly.
class PictureComposer {
public:
    static void Place(engine::Image& target, const engine::Image& source, float x, float y, float width,
                      float height, float opacity = 1.0f);
    // The part (sx, sy, sw, sh) of `source`, in its pixels, scaled into the box.
    static void PlacePart(engine::Image& target, const engine::Image& source, float sx, float sy, float sw,
                          float sh, float x, float y, float width, float height, float opacity = 1.0f);
};

}  // namespace artgen
