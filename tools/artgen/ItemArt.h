#pragma once

#include <string>

#include "engine/render/Image.h"

namespace artgen {

// An item atlas sprite ("Item_<6 digits>") drawn by the painter that draws it: the currencies, the shop's
// gift-pack things, or the island's materials and equipment.
class ItemArt {
public:
    // Draws the sprite into the square cell; false when no painter draws it.
    static bool PaintInto(engine::Image& image, int x, int y, int size, const std::string& sprite);
    // The same for an item id.
    static bool PaintItem(engine::Image& image, int x, int y, int size, int itemID);
    static std::string SpriteOf(int itemID);
};

}  // namespace artgen
