/*
 * Offers a sprite name to three painters in turn and lets the first that knows it draw into the
 * cell, so a name that two of them accept goes to the earlier one. An item id is turned into a
 * name and takes the same path.
 */
#include "tools/artgen/ItemArt.h"

#include <cstdio>
#include <optional>

#include "tools/artgen/CurrencyPainter.h"
#include "tools/artgen/ItemIconPainter.h"
#include "tools/artgen/MaterialIconPainter.h"

namespace artgen {

bool ItemArt::PaintInto(engine::Image& image, int x, int y, int size, const std::string& sprite) {
    if (std::optional<Currency> currency = CurrencyPainter::ForSprite(sprite)) {
        CurrencyPainter::PaintInto(image, x, y, size, *currency);
        return true;
    }
    if (std::optional<ItemIcon> item = ItemIconPainter::ForSprite(sprite)) {
        ItemIconPainter::PaintInto(image, x, y, size, *item);
        return true;
    }
    if (std::optional<int> material = MaterialIconPainter::ForSprite(sprite)) {
        MaterialIconPainter::PaintInto(image, x, y, size, *material);
        return true;
    }
    return false;
}

bool ItemArt::PaintItem(engine::Image& image, int x, int y, int size, int itemID) {
    return PaintInto(image, x, y, size, SpriteOf(itemID));
}

std::string ItemArt::SpriteOf(int itemID) {
    char sprite[32];
    // Pads to six digits, so 1 gives Item_000001; a longer id keeps its extra digits.
    std::snprintf(sprite, sizeof sprite, "Item_%06d", itemID);
    return sprite;
}

}  // namespace artgen
