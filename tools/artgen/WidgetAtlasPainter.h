#pragma once

#include "tools/artgen/ArtWriter.h"

namespace artgen {

// The sprite atlas "WidgetAtlas" of the item frames and list cells, drawn as what each sprite is:
// the tintable frame back, the four quality badges (faceted gems from grey to red with one to four
// pips), the rarity outlines (rounded rings, heavier and brighter with rarity, and a thin grey one
// for an empty slot), the five difficulty badges (coloured medals with their pips), the digits 0 to
// 9 (gold seven-segment figures), the seven work-type icons (a star, a mountain, a drop, a cloud, a
// crown, a gear, a leaf), a plus sign, the selection ring, the default-prop check and the
// music-bonus note.
class WidgetAtlasPainter {
public:
    static constexpr const char* Name = "WidgetAtlas";
    static constexpr int Cell = 128;

    // Writes "<atlas folder>WidgetAtlas.png" and its sprite list.
    static bool Write(ArtWriter& writer);
};

}  // namespace artgen
