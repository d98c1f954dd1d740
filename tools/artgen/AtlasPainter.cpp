#include "tools/artgen/AtlasPainter.h"

#include <cmath>
#include <optional>

#include "tools/artgen/AccountIconPainter.h"
#include "tools/artgen/CharacterArtPainter.h"
#include "tools/artgen/CurrencyPainter.h"
#include "tools/artgen/HudIconPainter.h"
#include "tools/artgen/InventoryIconPainter.h"
#include "tools/artgen/ItemIconPainter.h"
#include "tools/artgen/MaterialIconPainter.h"
#include "tools/artgen/PlaceholderPainter.h"
#include "tools/artgen/ScreenIconPainter.h"

namespace artgen {

PaintedAtlas AtlasPainter::Paint(const AtlasSpec& atlas) {
    const int count = static_cast<int>(atlas.sprites.size());
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    PaintedAtlas painted{engine::Image(columns * atlas.cell, rows * atlas.cell, {0, 0, 0, 0}), {}, {}};
    std::string list = "{\n  \"texture\": \"" + atlas.name + ".png\",\n  \"sprites\": [";
    const Shape shapes[] = {Shape::Circle, Shape::Diamond, Shape::Square, Shape::Triangle, Shape::Ring};
    for (int i = 0; i < count; ++i) {
        const std::string& name = atlas.sprites[static_cast<size_t>(i)];
        const int x = (i % columns) * atlas.cell;
        const int y = (i / columns) * atlas.cell;
        if (std::optional<Currency> currency = CurrencyPainter::ForSprite(name)) {
            CurrencyPainter::PaintInto(painted.picture, x, y, atlas.cell, *currency);
        } else if (std::optional<ItemIcon> item = ItemIconPainter::ForSprite(name)) {
            ItemIconPainter::PaintInto(painted.picture, x, y, atlas.cell, *item);
        } else if (std::optional<int> material = MaterialIconPainter::ForSprite(name)) {
            MaterialIconPainter::PaintInto(painted.picture, x, y, atlas.cell, *material);
        } else if (std::optional<ScreenIcon> icon = ScreenIconPainter::ForSprite(name)) {
            ScreenIconPainter::PaintInto(painted.picture, x, y, atlas.cell, *icon);
        } else if (std::optional<CharacterIcon> character = CharacterArtPainter::ForSprite(name)) {
            CharacterArtPainter::PaintInto(painted.picture, x, y, atlas.cell, *character);
        } else if (std::optional<int> inventory = InventoryIconPainter::ForSprite(name)) {
            InventoryIconPainter::PaintInto(painted.picture, x, y, atlas.cell, *inventory);
        } else if (std::optional<HudIcon> hud = HudIconPainter::ForSprite(name)) {
            HudIconPainter::PaintInto(painted.picture, x, y, atlas.cell, *hud);
        } else if (std::optional<AccountIcon> account = AccountIconPainter::ForSprite(name)) {
            AccountIconPainter::PaintInto(painted.picture, x, y, atlas.cell, *account);
        } else {
            Placeholder placeholder{name, atlas.cell, atlas.cell, PlaceholderPainter::ColorFor(name),
                                    shapes[i % 5]};
            if (name.ends_with("_Def"))
                placeholder.color = {112, 112, 120, 255};
            painted.picture.Blit(PlaceholderPainter::Paint(placeholder), x, y);
            painted.placeholders.push_back(name);
        }
        list += std::string(i ? "," : "") + "\n    {\"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
                ", \"y\": " + std::to_string(y) + ", \"w\": " + std::to_string(atlas.cell) +
                ", \"h\": " + std::to_string(atlas.cell) + "}";
    }
    list += "\n  ]\n}\n";
    painted.list = std::move(list);
    return painted;
}

}  // namespace artgen
