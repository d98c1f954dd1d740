#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/render/Matrix4x4.h"

namespace engine {
class Image;
namespace ui {
class Text;
}
}  // namespace engine

// How far a label's letters stand out, in a frame drawn of the screen, from what lies under them: the
// letters are found where their own glyphs are drawn, the ground is every other pixel of the box
// around them, read at its median, and each letter colour (over that ground at its opacity) is held
// against it.
class ShownLayoutCheckContrast {
public:
    // The lowest contrast ratio (1 to 21) of the label's letter colours. `screen` is the screen the
    // frame shows (at any size), `ink` the part of the letters' box to read (screen pixels, y up),
    // `screenFromLocal` places the label on the screen and `alpha` fades it. Nothing when the frame
    // does not hold the box, or no letter is drawn, or the letters leave no ground between them.
    static std::optional<float> Of(const engine::Image& frame, const engine::Rect& screen,
                                   const engine::Rect& ink, engine::ui::Text& text,
                                   const engine::Matrix4x4& screenFromLocal, float alpha);
    // The contrast ratio of two relative luminances (0 black to 1 white).
    static float Ratio(float a, float b);
    // The relative luminance of a colour of channels 0 to 1.
    static float Luminance(float r, float g, float b);
};
