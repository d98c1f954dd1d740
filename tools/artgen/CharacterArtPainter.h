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
    // The experience gems of 10, 100 and 500: a small green, a blue and a large violet cut gem.
    GemSmall,
    GemMedium,
    GemLarge,
    // The island materials: a wood log, a grey stone, a bundle of fibre.
    Wood,
    Stone,
    Fiber,
    // The props: a cup of tea, a spiral shell, a folded map; the equipment: a spear, a vest, an amulet,
    // an axe; and the item picture of anything without its own: a tied parcel.
    Tea,
    Shell,
    Map,
    Spear,
    Vest,
    Amulet,
    Axe,
    Parcel,
};

// The pictures of the character and work screens, drawn as what they stand for: the skills' icons,
// the experience gems, the island materials, the props and the equipment (each outlined, with a gradient),
// and the exploration sheet's picture of an unexplored island part (sea, a misty isle, a dashed trail to a
// cross).
class CharacterArtPainter {
public:
    static std::optional<CharacterIcon> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, CharacterIcon icon);
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
