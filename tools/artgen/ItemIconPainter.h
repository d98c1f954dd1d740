#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

enum class ItemIcon { SkipTicket, WhiteStone, SmallExpGem, ExpGem, LargeExpGem, Gear, Tea, Spear };

// The item atlas's icons of the things the shop's gift packs hold, drawn as what they are on a clear
// background: an orange ticket with a fast-forward mark, a white pebble, green crystals (one small,
// one larger, a cluster of three), an iron gear, a cup of green tea with a leaf, a driftwood spear.
class ItemIconPainter {
public:
    // The icon an item sprite shows ("Item_100003" skip ticket, "Item_100005" white stone,
    // "Item_100006" to "Item_100008" the exp gems, "Item_200011" gear, "Item_300001" tea,
    // "Item_400001" spear); nothing for other sprites.
    static std::optional<ItemIcon> ForSprite(std::string_view spriteName);
    // Draws the icon into the square cell of `size` pixels with its top-left corner at (x, y).
    static void PaintInto(engine::Image& image, int x, int y, int size, ItemIcon icon);
};

}  // namespace artgen
