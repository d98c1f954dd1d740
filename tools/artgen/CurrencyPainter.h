#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

enum class Currency { Money, Gem, StarGem, MusicCoin, WhiteStone, MoonStone };

// The currency icons of the item atlas, drawn as what they stand for on a clear background: two gold
// coins, a cut blue gem (the star gem alike, as the two count together), a purple coin with a note, a cut
// white stone, a glowing moonstone.
class CurrencyPainter {
public:
    // The currency an item sprite shows ("Item_100000" money, "Item_100001" gem, "Item_100002" star
    // gem, "Item_100004" music coin, "Item_100005" white stone, "Item_100009" moonstone); nothing for other
    // sprites.
    static std::optional<Currency> ForSprite(std::string_view spriteName);
    // Draws the icon into the square cell of `size` pixels with its top-left corner at (x, y).
    static void PaintInto(engine::Image& image, int x, int y, int size, Currency currency);
};

}  // namespace artgen
