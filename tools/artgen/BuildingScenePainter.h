#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The pictures of the island's buildings that the building popups show, one per building kind: the
// building as the island draws it (BuildingPainter, wooden, level 1), standing on a green ground under
// a sky in a rounded frame.
class BuildingScenePainter {
public:
    static constexpr int Width = 256;
    static constexpr int Height = 160;
    // Where the building's ground line has its middle, and its scale (BuildingPainter::Draw).
    static constexpr engine::Vector2 Ground{128.0f, 134.0f};
    static constexpr float Scale = 0.92f;

    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
