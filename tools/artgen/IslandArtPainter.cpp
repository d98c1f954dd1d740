/*
 * Paints the island's pictures and hands them to an ArtWriter: the backgrounds go out one by one
 * as JPEGs, while buildings and map objects are first gathered as named pictures and then packed
 * by WriteAtlas into a PNG sheet with a JSON list of its sprites. A failed write doesn't stop the
 * run; the results are and-ed together, so Write still tries the rest and returns false at the
 * end.
 */
#include "tools/artgen/IslandArtPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/ArtList.h"
#include "tools/artgen/island/BuildingPainter.h"
#include "tools/artgen/island/IslandBackgroundPainter.h"
#include "tools/artgen/island/IslandWidgetPainter.h"
#include "tools/artgen/island/MarkerPainter.h"

namespace artgen {

namespace {

using Named = std::pair<std::string, engine::Image>;

// Packs the pictures into a grid of cells as large as the largest one, each at its cell's corner.
bool WriteAtlas(ArtWriter& writer, const std::string& name, const std::vector<Named>& pictures) {
    // Starting from 1 keeps a cell from having no width or height when the list or its pictures
    // are empty.
    int cellW = 1;
    int cellH = 1;
    for (const Named& picture : pictures) {
        cellW = std::max(cellW, picture.second.Width());
        cellH = std::max(cellH, picture.second.Height());
    }
    const int count = static_cast<int>(pictures.size());
    // The grid is nearly square: 10 pictures give 4 columns and (10 + 3) / 4 = 3 rows. The lower
    // bound of 1 keeps an empty list from dividing by zero below.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = (count + columns - 1) / columns;
    engine::Image sheet(columns * cellW, rows * cellH, {0, 0, 0, 0});
    std::string list = "{\n  \"texture\": \"" + name + ".png\",\n  \"sprites\": [";
    for (int i = 0; i < count; ++i) {
        const Named& picture = pictures[static_cast<size_t>(i)];
        const int x = (i % columns) * cellW;
        const int y = (i / columns) * cellH;
        sheet.Blit(picture.second, x, y);
        // Width and height are the picture's own, not the cell's, so the padding stays out of the
        // sprite. Names go in unescaped and must hold no quotes or backslashes.
        list += std::string(i ? "," : "") + "\n    {\"name\": \"" + picture.first +
                "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
                ", \"w\": " + std::to_string(picture.second.Width()) +
                ", \"h\": " + std::to_string(picture.second.Height()) + "}";
    }
    list += "\n  ]\n}\n";
    const std::string base = std::string(ArtList::AtlasFolder) + name;
    bool ok = writer.WritePicture(base + ".png", sheet);
    ok &= writer.WriteText(base + ".json", list);
    return ok;
}

// Farmland, type 4, in style 0 at level 2 becomes "Building_4_0_2"; the three numbers keep these
// names apart from the "Building_1" form added in Write.
std::string BuildingName(int type, int style, int level) {
    return "Building_" + std::to_string(type) + "_" + std::to_string(style) + "_" + std::to_string(level);
}

}  // namespace

bool IslandArtPainter::Write(ArtWriter& writer) {
    bool ok = true;
    for (int id = 0; id < IslandBackgroundPainter::Count; ++id)
        ok &= writer.WritePicture("Art/MapBg/BG_" + std::to_string(id) + ".jpg",
                                  IslandBackgroundPainter::Paint(id));

    std::vector<Named> buildings;
    // Combinations that don't exist leave no hole in the sheet, because cells are given out by
    // position in the list.
    for (int type = 0; type < BuildingPainter::TypeCount; ++type)
        for (int style = 0; style < BuildingPainter::StyleCount; ++style)
            for (int level = 0; level <= BuildingPainter::MaxLevel; ++level)
                if (BuildingPainter::Exists(type, style, level))
                    buildings.emplace_back(BuildingName(type, style, level),
                                           BuildingPainter::Paint(type, style, level));
    // The building screens' own pictures of the campfire, meeting place and storage.
    for (int type = 1; type <= 3; ++type)
        buildings.emplace_back("Building_" + std::to_string(type), BuildingPainter::Paint(type, 0, 1));
    ok &= WriteAtlas(writer, "BuildingSpriteAtlas", buildings);

    std::vector<Named> objects;
    for (const std::string& name : MarkerPainter::Names())
        objects.emplace_back(name, MarkerPainter::Paint(name));
    for (const std::string& name : IslandWidgetPainter::Names())
        objects.emplace_back(name, IslandWidgetPainter::Paint(name));
    ok &= WriteAtlas(writer, "MapObjectAtlas", objects);
    return ok;
}

}  // namespace artgen
