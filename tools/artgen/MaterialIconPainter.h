#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

// The island's materials, products and equipment pieces of the item atlas, drawn as what they are on a
// clear background, each with a dark outline and a light side: wood, stone, fiber, water, iron ore,
// shell, wheat, milk, wool, plank, gear, bread, leather, fish, feather, crystal, rope, fish stew, the
// island experience of reward lists (item 1, a green star), and
// the driftwood spear, reef vest, tide amulet and stone axe.
class MaterialIconPainter {
public:
    // The item id of an "Item_<6 digits>" sprite this painter draws; nothing for other sprites.
    static std::optional<int> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, int itemID);
};

}  // namespace artgen
