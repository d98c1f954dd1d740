#pragma once

#include <cstdint>

// Where the tween component reads and writes its colour.
enum class TweenRendererMode : int32_t {
    Sprite = 0,       // a sprite renderer's colour
    Mesh = 1,         // a colour property of a renderer's material
    Image = 2,        // a UI image's colour
    Text = 3,         // a UI text label's colour
    Text3D = 4,       // searched like Text; never the result of detection
    None = 5,         // nothing: writes do nothing, reads give (0.5, 0.5, 0.5, 0.5)
    CanvasGroup = 6,  // a canvas group's alpha
    SpriteGroup = 7,  // a sprite group's alpha
};
