#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

// The item atlas's item icons besides the currencies, drawn as what they are on a clear background: an
// orange skip ticket with a fast-forward mark, a white pebble, green exp crystals (one small, one larger,
// a cluster of three), a cup of green tea with a leaf, a spiral shell, a folded map; the island's
// materials and products, each with a dark outline and a light side (wood, stone, fiber, water, iron
// ore, shell, wheat, milk, wool, plank, an iron gear, bread, leather, fish, feather, crystal, rope, fish
// stew); the island experience of reward lists (item 1, a green star); the equipment (a driftwood
// spear, a reef vest, a tide amulet, a stone axe); and the item picture of anything without its own, a
// tied parcel ("Item_Def").
class ItemIconPainter {
public:
    // The painted id of "Item_Def".
    static constexpr int DefaultItem = 0;

    // The item id an item sprite shows ("Item_<6 digits>" of the items above, "Item_Def"); nothing for
    // other sprites.
    static std::optional<int> ForSprite(std::string_view spriteName);
    // Draws the icon into the square cell of `size` pixels with its top-left corner at (x, y).
    static void PaintInto(engine::Image& image, int x, int y, int size, int itemID);
};

}  // namespace artgen
