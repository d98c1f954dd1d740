#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tools/artgen/ArtList.h"

namespace artgen {

// One sprite atlas drawn: the picture and its sprite list in the JSON that engine::SpriteAtlas reads,
// with the picture's file name in "texture".
struct PaintedAtlas {
    engine::Image picture;
    std::string list;
    // The sprites drawn as placeholders (a field with the sprite's name).
    std::vector<std::string> placeholders;
};

class AtlasPainter {
public:
    static PaintedAtlas Paint(const AtlasSpec& atlas);
};

}  // namespace artgen
