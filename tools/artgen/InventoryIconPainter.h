#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

// The item icons of the item atlas besides the currencies, drawn as what they stand for: a skip ticket,
// a white stone, three sizes of experience gem; the materials (a log, a stone, a fibre bundle, a water
// drop, iron ore, a shell, wheat, a milk bottle, a wool ball, a plank, a gear, bread, a leather hide, a
// fish, a feather, a crystal, a rope coil, a bowl of stew); the props (a cup of tea, a lucky shell, a
// folded map); the equipment (a spear, a vest, an amulet, an axe); and the default item, a grey sack.
class InventoryIconPainter {
public:
    // The item id an item sprite shows ("Item_100003" … "Item_400004", "Item_Def"); nothing for others.
    static std::optional<int> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, int item);
};

}  // namespace artgen
