#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "tools/artgen/PortraitPainter.h"

namespace artgen {

enum class CharacterIcon {
    // Skills 1 to 8: a sword, a winged boot, a leaf, a star, a shield, a heart, an eye, a flame.
    Sword,
    Boot,
    Leaf,
    Star,
    Shield,
    Heart,
    Eye,
    Flame,
};

// The pictures of the character and work screens, drawn as what they stand for: the skills' icons (each
// outlined, with a gradient) and the exploration sheet's picture of an unexplored island part (sea, a misty
// isle, a dashed trail to a cross).
class CharacterArtPainter {
public:
    static std::optional<CharacterIcon> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, CharacterIcon icon);
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
