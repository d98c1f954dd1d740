#pragma once

#include <string>

#include "engine/render/Image.h"

namespace artgen {

// An item atlas sprite ("Item_<6 digits>", "Item_Def") drawn by the painter that draws it: the currencies
// or the other items (ItemIconPainter).
class ItemArt {
public:
    // Draws the sprite into the square cell; false when no painter draws it.
    static bool PaintInto(engine::Image& image, int x, int y, int size, const std::string& sprite);
    // The same for an item id.
    static bool PaintItem(engine::Image& image, int x, int y, int size, int itemID);
    static std::string SpriteOf(int itemID);
};

}  // namespace artgen
