/*
 * Packs an atlas's named sprites into one picture and builds the JSON text that lists their
 * rectangles. Paint walks the names, gives each a cell in a near-square grid and asks PaintSprite
 * to draw it. PaintSprite resolves aliases, then tries the two sprites drawn here and the
 * specialised painters in turn. A name that nobody draws gets a placeholder and is reported in the
 * result, so the cell is filled either way.
 */
#include "tools/artgen/AtlasPainter.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "tools/artgen/AccountIconPainter.h"
#include "tools/artgen/CharacterArtPainter.h"
#include "tools/artgen/HudIconPainter.h"
#include "tools/artgen/InventoryIconPainter.h"
#include "tools/artgen/ItemArt.h"
#include "tools/artgen/PanelCanvas.h"
#include "tools/artgen/PlaceholderPainter.h"
#include "tools/artgen/ScreenIconPainter.h"

namespace artgen {
namespace {

using P = PanelPoint;
using C = PanelCanvas;

// Sprites drawn as another sprite that means the same.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"Research_1", "Item_400004"},  // sharper tools: an axe
    {"Research_2", "Item_200014"},  // better nets: a fish
    {"Research_3", "Skill_8"},      // festival lore: a flame
    {"Option_1", "StoryOption1"},  {"Option_2", "StoryOption2"},
};

// The common item frame: a rounded plate with a bevelled rim.
void CommonFrame(engine::Image& image, int x, int y, int cell) {
    // Painted on a transparent image of its own, so the shapes can use coordinates from 0 to cell;
    // Blit then moves the result to its place in the atlas.
    engine::Image frame(cell, cell, {0, 0, 0, 0});
    PanelCanvas canvas(frame);
    const float size = static_cast<float>(cell);
    const PanelShape plate = C::Box(4, 4, size - 4, size - 4, size * 0.16f);
    canvas.Fill(plate, C::Linear({0, 0}, engine::Color32{236, 226, 206, 255}, {0, size},
                                 engine::Color32{190, 172, 140, 255}));
    canvas.Fill(C::Outline(plate, size * 0.07f), C::Linear({0, 0}, engine::Color32{250, 230, 170, 255},
                                                           {0, size}, engine::Color32{150, 110, 60, 255}));
    // The dark line lies outside the plate, in the margin of 4 pixels left around it, which is why
    // the plate does not fill the cell.
    canvas.Fill(C::Outline(C::Grown(plate, 1.5f), 1.5f), engine::Color32{60, 40, 24, 255});
    image.Blit(frame, x, y);
}

// The mark of something new: a red burst with a white star.
void NewMark(engine::Image& image, int x, int y, int cell) {
    engine::Image mark(cell, cell, {0, 0, 0, 0});
    PanelCanvas canvas(mark);
    const float size = static_cast<float>(cell);
    const P centre{size / 2, size / 2};
    const std::vector<P> burst = C::Star(centre, 12, size * 0.46f, size * 0.36f);
    // The outline is the same star grown by 2 pixels and filled first. In a cell of 96 its points
    // reach 44.16 + 2 from the centre, inside the 48 available.
    canvas.Fill(C::Grown(C::Polygon(burst), 2), engine::Color32{90, 10, 20, 255});
    canvas.Fill(C::Polygon(burst),
                C::Radial({centre.x - size * 0.1f, centre.y - size * 0.1f}, size * 0.5f,
                          engine::Color32{255, 120, 110, 255}, engine::Color32{210, 30, 40, 255}));
    canvas.Fill(C::Polygon(C::Star(centre, 5, size * 0.24f, size * 0.1f)),
                engine::Color32{255, 250, 230, 255});
    image.Blit(mark, x, y);
}

// The sprite drawn by the painter that draws it; false when none does.
bool PaintSprite(engine::Image& image, int x, int y, int cell, const std::string& name) {
    // The call recurses with the target's name, so a target must not lead back to its alias; none
    // of the present targets is itself an alias.
    for (const auto& [alias, drawn] : kAliases)
        if (name == alias)
            return PaintSprite(image, x, y, cell, std::string(drawn));
    if (name == "Frame_Common") {
        CommonFrame(image, x, y, cell);
        return true;
    }
    if (name == "Icon_New") {
        NewMark(image, x, y, cell);
        return true;
    }
    if (ItemArt::PaintInto(image, x, y, cell, name))
        return true;
    // Each lookup runs only if the ones before it found nothing, so for a name known to several
    // painters the earlier one wins.
    if (std::optional<ScreenIcon> icon = ScreenIconPainter::ForSprite(name)) {
        ScreenIconPainter::PaintInto(image, x, y, cell, *icon);
    } else if (std::optional<CharacterIcon> character = CharacterArtPainter::ForSprite(name)) {
        CharacterArtPainter::PaintInto(image, x, y, cell, *character);
    } else if (std::optional<int> inventory = InventoryIconPainter::ForSprite(name)) {
        InventoryIconPainter::PaintInto(image, x, y, cell, *inventory);
    } else if (std::optional<HudIcon> hud = HudIconPainter::ForSprite(name)) {
        HudIconPainter::PaintInto(image, x, y, cell, *hud);
    } else if (std::optional<AccountIcon> account = AccountIconPainter::ForSprite(name)) {
        AccountIconPainter::PaintInto(image, x, y, cell, *account);
    } else {
        return false;
    }
    return true;
}

}  // namespace

PaintedAtlas AtlasPainter::Paint(const AtlasSpec& atlas) {
    const int count = static_cast<int>(atlas.sprites.size());
    // Eight sprites give ceil(2.83) = 3 columns and (8 + 2) / 3 = 3 rows. An empty atlas still
    // gets one transparent cell, and the minimum of 1 also keeps the division for the rows from
    // dividing by zero.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    PaintedAtlas painted{engine::Image(columns * atlas.cell, rows * atlas.cell, {0, 0, 0, 0}), {}, {}};
    std::string list = "{\n  \"texture\": \"" + atlas.name + ".png\",\n  \"sprites\": [";
    const Shape shapes[] = {Shape::Circle, Shape::Diamond, Shape::Square, Shape::Triangle, Shape::Ring};
    for (int i = 0; i < count; ++i) {
        const std::string& name = atlas.sprites[static_cast<size_t>(i)];
        // Cells fill row by row: with 3 columns of 128 pixels, sprite 5 lands at x = 256, y = 128.
        // A repeated name is not merged but gets its own cell and entry.
        const int x = (i % columns) * atlas.cell;
        const int y = (i / columns) * atlas.cell;
        if (!PaintSprite(painted.picture, x, y, atlas.cell, name)) {
            // The shape follows the sprite's position in the atlas and the colour its name, so
            // reordering the list changes placeholder shapes. The 5 must match the length of the
            // shapes array.
            Placeholder placeholder{name, atlas.cell, atlas.cell, PlaceholderPainter::ColorFor(name),
                                    shapes[i % 5]};
            // Default sprites get a fixed neutral grey instead of the colour derived from the
            // name.
            if (name.ends_with("_Def"))
                placeholder.color = {112, 112, 120, 255};
            painted.picture.Blit(PlaceholderPainter::Paint(placeholder), x, y);
            painted.placeholders.push_back(name);
        }
        // The comma goes before each entry except the first, since JSON allows none after the
        // last. Names are inserted unescaped, so they must not contain quotes or backslashes.
        list += std::string(i ? "," : "") + "\n    {\"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
                ", \"y\": " + std::to_string(y) + ", \"w\": " + std::to_string(atlas.cell) +
                ", \"h\": " + std::to_string(atlas.cell) + "}";
    }
    list += "\n  ]\n}\n";
    painted.list = std::move(list);
    return painted;
}

}  // namespace artgen
