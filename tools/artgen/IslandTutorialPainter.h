#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The pages of the island tutorials ("T<id>_<page>" with the suffixes "", "_en", "_cn" and "_jp" of the
// four languages; the pictures carry no words, so the four are alike), drawn as what they teach from
// the game's own pictures: the island seen from above with its markers and fog, the buildings'
// pictures, the characters' heads, the items' icons, and mock-ups of the sheets with their slots,
// buttons, bars and a pointing finger. Tutorials: 0 hunting grounds, 1 game tasks, 2 the house,
// 3 mission points (the points on the island, a point searched, then the campfire's orders, in the
// order of the pages' titles), 4 exploring, 5 festivals, 6 storage, 7 farmland, 8 the workplace, 9 the
// machine workplace, 10 the kitchen, 11 the lookout, 12 the institute.
class IslandTutorialPainter {
public:
    struct Tutorial {
        int id;
        int pages;
    };
    // Where a page drawn as a building's sheet shows the building's popup picture (page pixels; the
    // picture keeps its shape).
    static constexpr float SheetPictureX = 26.0f;
    static constexpr float SheetPictureY = 52.0f;
    static constexpr float SheetPictureWidth = 170.0f;

    static const std::vector<Tutorial>& Tutorials();
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
